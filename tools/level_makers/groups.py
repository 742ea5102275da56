"""Boards on which every tile lies in a touching group of three or more alike."""

from grid import (BLANK, Level, neighbours, open_vacancy, outline, pinned, rows_of, shape_for, share_out,
                  split_into_pieces)

# For each mode, the stages (columns, rows, groups). Small groups are the hard ones: they have no tile to spare.
SIZES = {
    "slide": [[(3, 3, 2), (3, 3, 2), (3, 4, 3)], [(4, 4, 3), (4, 5, 4)], [(4, 5, 5), (5, 5, 6)],
              [(5, 6, 7), (5, 6, 8)], [(6, 6, 9), (6, 7, 11)]],
    "other": [[(3, 3, 2), (3, 3, 3), (3, 4, 3), (3, 4, 4)], [(4, 4, 4), (4, 5, 5)], [(5, 5, 6), (5, 6, 8)],
              [(6, 6, 9), (6, 7, 11)], [(6, 8, 13), (7, 8, 15)]],
}
KINDS = 8
SMALLEST_GROUP = 3


def kinds_for(random, groups):
    """A kind for each group, as many different ones as can be, and never the same for two that touch."""
    kind_at, kinds = {}, []
    for group in groups:
        touching = {kind_at.get(near) for cell in group for near in neighbours(cell)}
        kinds.append(min(range(KINDS), key=lambda kind: (kind in touching, kinds.count(kind) + random.random())))
        kind_at.update(dict.fromkeys(group, kinds[-1]))
    return kinds


def make(random, slot):
    width, height, amount = slot.stage(SIZES["slide" if slot.slides else "other"][slot.mode])
    cells = outline(shape_for(slot, width, height), width, height)
    covered = len(cells) - (1 if slot.slides else 0)
    amount = min(amount, covered // SMALLEST_GROUP)
    sizes = share_out(random, covered, amount, SMALLEST_GROUP)
    groups = split_into_pieces(random, cells, sizes, grow=lambda group: group)
    if not groups:
        return None

    texts = dict.fromkeys(cells, BLANK)
    # Here a pin makes it harder, since the group has to gather around it.
    pins = slot.stage([0, amount // 3, amount // 2]) if slot.control == "swap" and slot.mode > 0 else 0
    pinned_cells = [random.choice(group) for group in random.sample(groups, pins)]
    for group, kind in zip(groups, kinds_for(random, groups)):
        for cell in group:
            texts[cell] = pinned(str(kind)) if cell in pinned_cells else str(kind)
    rows = rows_of(texts, width, height)
    if slot.slides:
        open_vacancy(rows)
    return Level(rows)
