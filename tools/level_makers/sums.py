"""Boards on which every row is a true equation."""

from grid import BLANK, Level, open_vacancy, pinned

# For each mode, the stages (columns, equations). Sliding boards get a row of blanks on top of that.
SIZES = {
    "slide": [[(5, 1), (5, 1), (5, 2)], [(5, 2), (5, 3)], [(5, 3), (5, 4)],
              [(6, 3), (6, 4)], [(6, 4), (7, 4), (7, 5)]],
    "other": [[(5, 2), (5, 2), (5, 3)], [(5, 3), (5, 4)], [(5, 4), (5, 5)], [(6, 5), (6, 6)], [(7, 5), (7, 6), (7, 7)]],
}
OPERATORS = [["+", "+-"], ["+-", "+-×"], ["+-×", "+-×/"], ["+-×/"], ["+-×/"]]
LARGEST = [9, 12, 20, 99, 99]
# From this mode on a tile holds one digit, and neighbours join into a number.
FIRST_MODE_WITH_DIGITS = 3


def calculations(operator, largest):
    """Every (a, b, result) that is worth asking, which leaves out zeros and multiplying by one."""
    if operator in "+-":
        found = [(a, b, a + b) for a in range(1, largest) for b in range(1, min(largest - a, 19) + 1)]
    else:
        found = [(a, b, a * b) for a in range(2, 13) for b in range(2, 10) if a * b <= largest]
    return found if operator in "+×" else [(result, b, a) for a, b, result in found]


def equation(random, slot, width, operator):
    largest = LARGEST[slot.mode]
    while True:
        a, b, result = random.choice(calculations(operator, largest))
        sides = [[a, operator, b], [result]]
        if width == 7 and random.random() < 0.7:
            other = random.choice([sign for sign in "+-×/" if sign != operator])
            equal = [(c, d) for c, d, value in calculations(other, 9) + calculations(other, 20) if value == result]
            if not equal:
                continue
            c, d = random.choice(equal)
            sides[1] = [c, other, d]
        if slot.mode >= 2 and random.random() < 0.2:
            sides.reverse()
        tiles = [str(tile) for tile in sides[0] + ["="] + sides[1]]
        if slot.mode >= FIRST_MODE_WITH_DIGITS:
            tiles = list("".join(tiles))
        if len(tiles) == width:
            return tiles


def signs_to_pin(slot):
    """Swapping starts with the signs held in place, so that only the numbers need thought."""
    if slot.control != "swap":
        return ""
    return slot.stage([["+-=", "="], ["+-×=", "="], ["=", ""], ["=", ""], ["=", "", ""]][slot.mode])


def make(random, slot):
    width, amount = slot.stage(SIZES["slide" if slot.slides else "other"][slot.mode])
    operators = list(slot.stage(OPERATORS[slot.mode]))
    random.shuffle(operators)
    rows = []
    while len(rows) < amount:
        row = equation(random, slot, width, operators[len(rows) % len(operators)])
        if all(sorted(row) != sorted(other) for other in rows):
            rows.append(row)
    rows = [[pinned(tile) if tile in signs_to_pin(slot) else tile for tile in row] for row in rows]
    if slot.slides:
        rows.insert((amount + 1) // 2, [BLANK] * width)
        open_vacancy(rows)
    return Level(rows)
