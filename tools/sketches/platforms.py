"""Little levels of the rolling cube, seen from a corner.

"platforms" is rows of words: "_" for nothing, else a height and then "c" for the cube, "s" a star or "t" the target.
"""

from shapes import CREAM, GOLD, NIGHT, WHITE, gestures, group, mix, polygon, star

ACROSS = 62
DOWN = 36
RISE = 44
# As in the game, so that a newcomer knows the cube again and does not take it for loot.
CUBE = "#FF6B6B"


def block(top, left, right, depth):
    """The origin lies in the middle of its top."""
    return (polygon([(-ACROSS, 0), (0, DOWN), (0, DOWN + depth), (-ACROSS, depth)], left) +
            polygon([(ACROSS, 0), (0, DOWN), (0, DOWN + depth), (ACROSS, depth)], right) +
            polygon([(0, -DOWN), (ACROSS, 0), (0, DOWN), (-ACROSS, 0)], top))


def eyes():
    """On the cube's right side."""
    return "".join(f'<ellipse cx="{x}" cy="{y}" rx="9" ry="12" fill="{WHITE}"/>'
                   f'<ellipse cx="{x + 1}" cy="{y + 2}" rx="5" ry="7" fill="{NIGHT}"/>' for x, y in ((19, 54), (43, 40)))


def rider(things, accent):
    shadow = f'<ellipse rx="22" ry="12" fill="{NIGHT}" opacity="0.16"/>'
    rings = "".join(f'<ellipse rx="{radius}" ry="{radius * DOWN / ACROSS:g}" fill="{color}"/>'
                    for radius, color in ((40, accent), (28, WHITE), (15, accent)))
    drawings = {
        "t": rings,
        "s": shadow + group(star(23, mix(GOLD, NIGHT, 0.3)), 0, -32) + group(star(23, GOLD), 0, -37),
        "c": group(block(mix(CUBE, WHITE, 0.35), CUBE, mix(CUBE, NIGHT, 0.2), 68) + eyes(), 0, -54, 0, 0.8),
    }
    return "".join(drawings[thing] for thing in things)


def draw_platforms(sketch, accent):
    """The drawing and its size. Points are [column, row, height]."""
    rows = [row.split() for row in sketch["platforms"]]

    def place(column, row, height):
        return (column - row) * ACROSS, (column + row) * DOWN - height * RISE

    cells = [(column, row, int(word[0]), word[1:])
             for row, words in enumerate(rows) for column, word in enumerate(words) if word != "_"]
    parts = []
    for column, row, height, things in sorted(cells, key=lambda cell: cell[0] + cell[1]):
        top = mix(CREAM, accent, 0.12 + 0.16 * ((column + row) % 2))
        pillar = block(top, accent, mix(accent, NIGHT, 0.4), (height + 1) * RISE)
        parts.append(group(pillar + rider(things, accent), *place(column, row, height)))
    parts.append(gestures(sketch, place, accent))

    across = [place(*cell[:3])[0] for cell in cells]
    top = min(place(*cell[:3])[1] for cell in cells) - 90
    bottom = max(place(cell[0], cell[1], -1)[1] for cell in cells) + DOWN
    size = (max(across) - min(across) + 2 * ACROSS + 20, bottom - top + 20)
    return group("".join(parts), -(max(across) + min(across)) / 2, -(top + bottom) / 2), size
