"""Grids of cell texts, their outlines, and their written form."""

from dataclasses import dataclass, field

BLANK, VACANT, HOLE = "!", ".", "_"
STEPS = {"l": (-1, 0), "r": (1, 0), "u": (0, -1), "d": (0, 1)}
FITTING_TRIES = 50


@dataclass
class Level:
    rows: list
    info: list = field(default_factory=list)
    # The title of the chapter that begins with this level.
    chapter: str = ""

    def written(self, number):
        width = max(len(cell) for row in self.rows for cell in row)
        lines = [f"chapter {self.chapter}", ""] if self.chapter else []
        lines.append(f"level {number}")
        lines += [f"{key}: {value}" for key, value in self.info]
        lines += ["| " + " ".join(cell.rjust(width) for cell in row) + " |" for row in self.rows]
        return "\n".join(lines) + "\n"


def pinned(cell):
    return "*" + cell


def neighbours(cell):
    return [(cell[0] + dx, cell[1] + dy) for dx, dy in STEPS.values()]


def rows_of(texts, width, height):
    """The rows for a mapping of (x, y) to cell text, with holes wherever it has nothing."""
    return [[texts.get((x, y), HOLE) for x in range(width)] for y in range(height)]


def outline(shape, width, height):
    """The cells of a rectangle with a shape cut out of it. No cut leaves a dead end, where a tile could not turn."""
    right, bottom = width - 1, height - 1
    corners = [(0, 0), (right, bottom), (right, 0), (0, bottom)]
    middle = [(x, y) for x in {right // 2, width // 2} for y in {bottom // 2, height // 2}]
    cuts = {
        "plain": [],
        "leaf": corners[:2],
        "arch": [(0, 0), (right, 0)],
        "round": corners,
        "ring": middle,
        "wheel": corners + middle,
    }
    return [(x, y) for y in range(height) for x in range(width) if (x, y) not in cuts[shape]]


def shape_for(slot, width, height):
    """Varies the outline from level to level, as far as the board has room for."""
    shapes = ["plain"]
    if min(width, height) >= 4:
        shapes = ["plain", "leaf", "plain", "arch", "round"]
    # Sliding tiles around a hole in the middle is a chore.
    if min(width, height) >= 5 and not slot.slides:
        shapes[2] = "ring"
    if min(width, height) >= 6 and not slot.slides:
        shapes[1] = "wheel"
    return shapes[slot.index % len(shapes)]


def open_vacancy(rows):
    """Turns the blank nearest to the middle into the vacancy, since a shuffle spreads out from there."""
    middle_x, middle_y = (len(rows[0]) - 1) / 2, (len(rows) - 1) / 2
    blanks = [(x, y) for y, row in enumerate(rows) for x, cell in enumerate(row) if cell == BLANK]
    x, y = min(blanks, key=lambda at: abs(at[0] - middle_x) + abs(at[1] - middle_y))
    rows[y][x] = VACANT


def split_into_pieces(random, cells, sizes, grow):
    """Covers cells with pieces of these sizes and answers them; the cells that are left over stay free.

    `grow(piece)` answers the cells from which a piece may continue. Tight spots are filled first. Some sizes cannot
    be fitted at all, so this gives up after a while and answers None.
    """
    for _ in range(FITTING_TRIES):
        free = set(cells)
        pieces = []

        def room(cell):
            return sum(near in free for near in neighbours(cell)) + 1.6 * random.random()

        for size in sizes:
            piece, options = [], sorted(free)
            while options and len(piece) < size:
                piece.append(min(options, key=room))
                free.remove(piece[-1])
                options = sorted({near for cell in grow(piece) for near in neighbours(cell)} & free)
            pieces.append(piece)
        if [len(piece) for piece in pieces] == sizes:
            return pieces
    return None


def share_out(random, total, parts, least):
    """Random sizes of at least `least` that add up to `total`."""
    sizes = [least] * parts
    for _ in range(total - least * parts):
        sizes[random.randrange(parts)] += 1
    return sizes
