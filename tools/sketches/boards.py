"""Little boards of tiles, drawn from rows of words.

A word is a face and any marks. Faces: "." an empty socket, "_" nothing, letters, digits and signs as they stand,
"gem:0" to "gem:3", "die:1" to "die:7", "line:" with the sides that it joins (of n, e, s, w; one side makes an end),
and "castle". Marks: "*" the tile to move, "!" solved, "#" fixed, "@" the rival's, "^" and "~" lifted and leaning right
or left.
"""

from shapes import CREAM, GOLD, MINT, NIGHT, RIVAL, STONE, WHITE, box, disc, gestures, group, line, mix, polygon, star
from strokes import lettering

PITCH = 100
TILE = 88
MARKS = "*!#@^~"
BODY_BY_MARK = {"*": GOLD, "!": MINT, "#": STONE, "@": RIVAL}
SIDES = {"n": (0, -1), "e": (1, 0), "s": (0, 1), "w": (-1, 0)}

_CORNERS = [(-1, -1), (1, 1), (1, -1), (-1, 1)]
PIPS = {1: [(0, 0)], 2: _CORNERS[2:], 3: _CORNERS[2:] + [(0, 0)], 4: _CORNERS, 5: _CORNERS + [(0, 0)],
        6: _CORNERS + [(-1, 0), (1, 0)], 7: _CORNERS + [(-1, 0), (1, 0), (0, 0)]}
GEMS = [
    line("M0 22C-42-6-16-34 0-12C16-34 42-6 0 22Z", "#E23F5F", 6, "#E23F5F"),
    disc(0, 0, 25, "#2478DC"),
    group(star(25, "#8446D6"), 0, 2),
    polygon([(0, -21), (23, 19), (-23, 19)], "#0E8F63", 8),
]


def track(sides, color):
    ends = [(SIDES[side][0] * 36, SIDES[side][1] * 33) for side in sides]
    if len(ends) == 1:
        return line(f"M0 0L{ends[0][0]} {ends[0][1]}", color, 15) + disc(0, 0, 20, color) + disc(0, 0, 8, WHITE)
    return line(f"M{ends[0][0]} {ends[0][1]}Q0 0 {ends[1][0]} {ends[1][1]}", color, 15)


def castle(color, body):
    walls = "M-25 27V-8H-15V0H-6V-8H6V0H15V-8H25V27Z"
    return line(walls + "M0-8V-30L16-24 0-18", color, 4, color) + line("M0 16V24", body, 13) + box(13, 8, 0, body, 27)


def face(name, ink, body):
    kind, _, detail = name.partition(":")
    if kind == "gem":
        return GEMS[int(detail)]
    if kind == "die":
        return "".join(disc(x * 21, y * 21, 8, ink) for x, y in PIPS[int(detail)])
    if kind == "line":
        return track(detail, ink)
    if kind == "castle":
        return castle(ink, body)
    return lettering(name, 42 if len(name) == 1 else 34, ink) if name else ""


def tile(word, accent):
    name = word.rstrip(MARKS)
    marks = word[len(name):]
    body = next((color for mark, color in BODY_BY_MARK.items() if mark in marks), CREAM)
    ink = WHITE if "@" in marks else mix(accent, NIGHT, 0.68)
    lean = 10 * ("^" in marks) - 10 * ("~" in marks)
    solid = (box(TILE, TILE, 20, mix(mix(body, accent, 0.12), NIGHT, 0.26), 2) +
             box(TILE, TILE - 6, 20, mix(body, WHITE, 0.6), -5) + box(TILE, TILE - 9, 19, body, -3.5) +
             group(face(name, ink, body), 0, -4))
    if lean:
        return group(box(TILE, TILE, 24, NIGHT, 6, 0.25), 3, 0, lean) + group(solid, 0, -14, lean, 1.1)
    return box(TILE + 2, TILE, 22, NIGHT, 6, 0.22) + solid


def tray(columns, rows, accent):
    width, height = columns * PITCH + 26, rows * PITCH + 26
    return (box(width - 8, height, 36, NIGHT, 20, 0.13) + box(width, height, 34, mix(accent, NIGHT, 0.42), 11) +
            box(width, height, 34, mix(accent, WHITE, 0.3), -1) + box(width, height - 4, 33, accent, 1))


def draw_board(sketch, accent):
    """The drawing and its size. Tiles of "spare" lie under the tray, and a "held" one anywhere. Points are [column, row]."""
    rows = [row.split() for row in sketch["rows"]]
    columns = len(rows[0])
    spare_drop = 0.35 * PITCH
    spare_height = PITCH + spare_drop if "spare" in sketch else 0

    def place(column, row):
        drop = spare_drop if "spare" in sketch and row >= len(rows) else 0
        return (column - (columns - 1) / 2) * PITCH, (row - (len(rows) - 1) / 2) * PITCH + drop

    all_rows = rows + [sketch.get("spare", "").split()]
    cells = [(word, place(column, row), row < len(rows))
             for row, words in enumerate(all_rows) for column, word in enumerate(words) if word != "_"]
    socket = box(TILE, TILE, 20, mix(accent, NIGHT, 0.5)) + box(TILE, TILE - 6, 20, mix(accent, NIGHT, 0.32), 3)
    parts = [tray(columns, len(rows), accent)]
    parts += [group(socket, *at) for _, at, is_in_tray in cells if is_in_tray]
    lifted_last = sorted(cells, key=lambda cell: "^" in cell[0] or "~" in cell[0])
    parts += [group(tile(word, accent), *at) for word, at, _ in lifted_last if word != "."]
    if "held" in sketch:
        parts.append(group(tile(sketch["held"]["tile"], accent), *place(*sketch["held"]["at"])))
    parts.append(gestures(sketch, place, accent))
    size = (columns * PITCH + 44, len(rows) * PITCH + 60 + spare_height)
    return group("".join(parts), 0, -spare_height / 2 - 8), size
