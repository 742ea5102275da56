#!/usr/bin/env python3
"""Writes the levels of the tilt game anew, over any edits made by hand.

A level is a flight of terraces. Drops are one-way, so the puzzle is the order of the stars and, later, to see which
terrace lies under an edge. Every level can be finished with all its loot without falling off.
"""

import math
from collections import deque
from pathlib import Path
from random import Random

FILE = Path(__file__).resolve().parents[2] / "content/games/tilt/levels/levels.txt"
HEADING = "# Made by tools/level_makers/terraces.py. The form is described in src/flavours/tilt_cube/level_layout.h.\n"
CHAPTERS = [("Meadow steps", "meadow"), ("Dune terraces", "dunes"), ("Above the dusk", "dusk")]
CAMERAS = ["north_east", "south_east", "south_west", "north_west"]
LEVELS_PER_CHAPTER = 10
STEPS = [(1, 0), (0, 1), (-1, 0), (0, -1)]
PITCH = math.radians(32)
DROP = 2
CANDIDATES = 12

OPENING = [
    ["2c 2 2 0 0", ". . . . 0s", ". . . . 0s", ". . . . 0s", ". . . . 0t"],
    ["0c 0 0s . .", ". . 0 . .", ". 0s 0 0 0s", ". . . 0 .", ". . . 0t ."],
    ["2c 2 2s .", "2 . . .", "2s 2 2 .", ". . 0 0", ". . . 0s", ". . . 0t"],
]


def on_screen(cell, height):
    column, row = cell
    return (column - row) / math.sqrt(2), height * math.cos(PITCH) - (column + row) / math.sqrt(2) * math.sin(PITCH)


def beside(cell, steps=STEPS):
    return [(cell[0] + step[0], cell[1] + step[1]) for step in steps]


class Level:
    def __init__(self, reach):
        self.reach = reach
        self.heights = {}
        self.marks = {}

    def has_room(self, cell, height):
        """Whether a platform there keeps the paths narrow, and neither hides another terrace nor is hidden."""
        if cell in self.heights or abs(cell[0] - cell[1]) > self.reach:
            return False
        if sum(self.heights.get(other) == height for other in beside(cell)) > 1:
            return False
        x, y = on_screen(cell, height)
        others = (on_screen(*other) for other in self.heights.items() if other[1] != height)
        return all(abs(x - other_x) > 1.3 or abs(y - other_y) > (1.6 if abs(x - other_x) < 0.1 else 1.25)
                   for other_x, other_y in others)

    def grow(self, random, first, height, size, branching, mark=""):
        """Lays a terrace of that size, or answers nothing when there is no room for it."""
        cells = []
        options = [first] if self.has_room(first, height) else []
        while options and len(cells) < size:
            cell = random.choice(options)
            cells.append(cell)
            self.heights[cell], self.marks[cell] = height, mark
            options = [cell for cell in beside(cell) if self.has_room(cell, height)]
            if not options or random.random() < branching:
                options = [cell for root in cells for cell in beside(root) if self.has_room(cell, height)]
        return cells if len(cells) == size else None

    def edges(self, terrace, height, steps=STEPS):
        return [cell for root in terrace for cell in beside(root, steps) if self.has_room(cell, height)]

    def tips_first(self, random, terrace):
        bare = [cell for cell in terrace if not self.marks[cell]]
        random.shuffle(bare)
        return sorted(bare, key=lambda cell: sum(other in terrace for other in beside(cell)))

    def moves_needed(self):
        loot = {cell for cell, mark in self.marks.items() if "s" in mark or "d" in mark}
        start = ((0, 0), frozenset())
        moves, queue = {start: 0}, deque([start])
        while queue:
            cell, caught = state = queue.popleft()
            if self.marks[cell] == "t":
                if caught == loot:
                    return moves[state]
                continue
            for other in beside(cell):
                if self.heights.get(other, math.inf) > self.heights[cell] or "h" in self.marks[other] and len(caught) < 3:
                    continue
                after = (other, caught | ({other} & loot))
                if after not in moves:
                    moves[after] = moves[state] + 1
                    queue.append(after)
        return None

    def rows(self):
        columns, rows = zip(*self.heights)
        return [" ".join(f"{self.heights[column, row]}{self.marks[column, row]}" if (column, row) in self.heights else "."
                         for column in range(min(columns), max(columns) + 1))
                for row in range(min(rows), max(rows) + 1)]


def attempt(random, number):
    count = 2 + (number >= 7) + (number >= 18)
    level = Level(reach=3 + (number >= 10) + (number >= 22))
    terraces, firsts = [], [(0, 0)]
    for tier in reversed(range(count)):
        size = 5 + number // 7 + random.randrange(2)
        terrace = firsts and level.grow(random, random.choice(firsts), tier * DROP, size, 0.15 + number / 100)
        if not terrace:
            return None
        terraces.append(terrace)
        # A drop away from the camera lands in front of the edge on the screen, which is the harder one to see.
        firsts = level.edges(terrace, (tier - 1) * DROP, STEPS if number >= 12 else STEPS[:2])

    level.marks[0, 0] = "c"
    level.marks[level.tips_first(random, terraces[-1])[0]] = "t"
    starred = sorted(random.sample(range(count), 3) if count >= 3 else [0, 1, random.randrange(2)])
    for index in starred:
        level.marks[level.tips_first(random, terraces[index])[0]] = "s"

    if number >= 4:
        host = random.choice(terraces[starred[-1]:])
        height = level.heights[host[0]]
        edges = level.edges(host, height)
        spur = edges and level.grow(random, random.choice(edges), height, 2 + number // 12, 0, "h")
        if not spur:
            return None
        level.marks[spur[-1]] = "hd"
    return level if level.moves_needed() else None


def make(number):
    if number < len(OPENING):
        return OPENING[number]
    random = Random(f"tilt {number}")
    candidates = []
    while len(candidates) < CANDIDATES:
        if level := attempt(random, number):
            candidates.append(level)
    candidates.sort(key=Level.moves_needed)
    return candidates[number * CANDIDATES // (len(CHAPTERS) * LEVELS_PER_CHAPTER)].rows()


def main():
    lines = [HEADING]
    for number in range(len(CHAPTERS) * LEVELS_PER_CHAPTER):
        title, style = CHAPTERS[number // LEVELS_PER_CHAPTER]
        if number % LEVELS_PER_CHAPTER == 0:
            lines += [f"chapter {title}", ""]
        lines += [f"level {number + 1}", f"style: {style}", f"camera: {CAMERAS[number % len(CAMERAS)]}"]
        if number == 0:
            lines.append("scenarios: tutorial")
        lines += ["| " + " ".join(word.ljust(3) for word in row.split()) + " |" for row in make(number)] + [""]
    FILE.write_text("\n".join(lines))


if __name__ == "__main__":
    main()
