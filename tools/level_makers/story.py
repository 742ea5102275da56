"""Lays out a crossword for each passage of tale.txt."""

import re
import textwrap
from pathlib import Path

from grid import Level, rows_of

GAP = re.compile(r"\[([a-z]+)\]")
# What is left of the screen below the story holds this much beside the loose letters.
MOST_COLUMNS, MOST_ROWS, MOST_LETTERS = 8, 6, 20
TRIES = 3000
# For each chapter, how many gaps its first and its later passages have.
GAPS = [(2, 3), (3, 4), (4, 5)]


class Crossword:
    def __init__(self):
        self.letters = {}
        # Each word with its first cell and its step.
        self.words = {}

    def size(self, more_cells=()):
        cells = [*self.letters, *more_cells]
        return tuple(max(axis) - min(axis) + 1 for axis in zip(*cells))

    def put(self, word, start, step):
        self.words[word] = (start, step)
        self.letters.update(zip(cells_of(word, start, step), word))

    def fits(self, word, start, step):
        cells = cells_of(word, start, step)
        new_cells = [cell for cell in cells if cell not in self.letters]
        dx, dy = step
        must_be_free = [(start[0] - dx, start[1] - dy), (cells[-1][0] + dx, cells[-1][1] + dy)]
        must_be_free += [(x + side * dy, y + side * dx) for x, y in new_cells for side in (-1, 1)]
        runs_along_a_word = any(a in self.letters and b in self.letters for a, b in zip(cells, cells[1:]))
        width, height = self.size(cells)
        return (
            all(self.letters.get(cell, letter) == letter for cell, letter in zip(cells, word))
            and not any(cell in self.letters for cell in must_be_free)
            and not runs_along_a_word
            and width <= MOST_COLUMNS
            and height <= MOST_ROWS
            and len(self.letters) + len(new_cells) <= MOST_LETTERS
        )

    def crossings(self, word):
        places = [
            ((x - at * dx, y - at * dy), (dx, dy))
            for (x, y), letter in self.letters.items()
            for at in range(len(word))
            if word[at] == letter
            for dx, dy in [(1, 0), (0, 1)]
        ]
        return [place for place in places if self.fits(word, *place)]


def cells_of(word, start, step):
    return [(start[0] + at * step[0], start[1] + at * step[1]) for at in range(len(word))]


def lay_out(random, candidates, wanted):
    """The fullest and then the flattest of many tries."""

    def attempt():
        first, *others = random.sample(candidates, len(candidates))
        crossword = Crossword()
        crossword.put(first, (0, 0), (1, 0))
        for word in others:
            places = crossword.crossings(word)
            if places and len(crossword.words) < wanted:
                crossword.put(word, *random.choice(places))
        return crossword

    def merit(crossword):
        width, height = crossword.size()
        return len(crossword.words), -(2 * height + width)

    return max((attempt() for _ in range(TRIES)), key=merit)


def make_level(random, passage, wanted, chapter):
    candidates = GAP.findall(passage)
    crossword = lay_out(random, candidates, wanted)
    words = [word for word in candidates if word in crossword.words]
    left, top = (min(axis) for axis in zip(*crossword.letters))

    # The game puts a space in front of each gap.
    for number, word in enumerate(words):
        passage = passage.replace(f" [{word}]", f"#{number:02}#{word}#")
    text = "\n    ".join(textwrap.wrap(GAP.sub(r"\1", passage), 108, break_on_hyphens=False))

    info = [("chapter", chapter)] if chapter else []
    info += [("board_type", "text"), ("text", text), ("words_amount", len(words))]
    for number, word in enumerate(words):
        (x, y), step = crossword.words[word]
        info += [
            (f"word_{number:02}", word),
            # Positions count the frame.
            (f"word_position_{number:02}", f"{x - left + 1},{y - top + 1}"),
            (f"word_direction_{number:02}", "h" if step == (1, 0) else "v"),
        ]
    letters = {(x - left, y - top): letter for (x, y), letter in crossword.letters.items()}
    return Level(rows_of(letters, *crossword.size()), info, chapter)


def make_all(random):
    _, *chapters = Path(__file__).with_name("tale.txt").read_text().split("\n== ")
    levels = []
    for chapter, (first_gaps, later_gaps) in zip(chapters, GAPS):
        title, *passages = chapter.strip().split("\n\n")
        for index, passage in enumerate(passages):
            wanted = first_gaps if index < 2 else later_gaps
            levels.append(make_level(random, " ".join(passage.split()), wanted, "" if index else title))
    return levels
