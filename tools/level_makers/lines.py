"""Boards on which every line runs unbroken between two ends."""

from grid import BLANK, STEPS, Level, open_vacancy, outline, pinned, rows_of, shape_for, share_out, split_into_pieces

# For each mode, the stages (columns, rows, lines).
SIZES = {
    "slide": [[(3, 2, 1), (3, 3, 1), (3, 3, 1), (3, 3, 2)], [(3, 4, 2), (4, 4, 2)], [(4, 4, 3), (4, 5, 3)],
              [(5, 5, 3), (5, 5, 4)], [(5, 6, 4), (6, 6, 5)]],
    "other": [[(3, 3, 1), (3, 3, 2), (3, 4, 2)], [(4, 4, 2), (4, 5, 3)], [(5, 5, 3), (5, 6, 4)],
              [(6, 6, 4), (6, 7, 5)], [(6, 8, 5), (7, 8, 6)]],
}
SHORTEST_LINE = 3


def piece(line, at):
    x, y = line[at]
    joined = line[max(at - 1, 0) : at + 2]
    sides = "".join(side for side, (dx, dy) in STEPS.items() if (x + dx, y + dy) in joined)
    return sides.rjust(2, "e")


def make(random, slot):
    width, height, amount = slot.stage(SIZES["slide" if slot.slides else "other"][slot.mode])
    cells = outline(shape_for(slot, width, height), width, height)
    blanks = (1 if slot.slides else 0) + random.randint(0, min(slot.mode + 1, 3))
    covered = max(len(cells) - blanks, SHORTEST_LINE * amount)
    lines = split_into_pieces(random, cells, share_out(random, covered, amount, SHORTEST_LINE), lambda line: line[-1:])
    if not lines:
        return None

    texts = dict.fromkeys(cells, BLANK)
    pins_ends = slot.control == "swap" and slot.stage([True, slot.mode != 2, False])
    for line in lines:
        for at, cell in enumerate(line):
            text = piece(line, at)
            texts[cell] = pinned(text) if pins_ends and "e" in text else text
    rows = rows_of(texts, width, height)
    if slot.slides:
        open_vacancy(rows)
    return Level(rows)
