"""Boards on which every row spells a word. The five levels of a chapter share a theme."""

from pathlib import Path

from grid import BLANK, HOLE, Level, open_vacancy, pinned

LEVELS_PER_CHAPTER = 5
CHAPTERS_PER_MODE = 4
# For each mode, the stages (columns, words).
SIZES = {
    "slide": [[(3, 1), (3, 2), (3, 2), (4, 2)], [(4, 2), (4, 3)], [(4, 4), (5, 3)],
              [(5, 4), (5, 5)], [(6, 4), (6, 5)]],
    "other": [[(3, 2), (3, 3), (3, 3), (4, 3)], [(4, 3), (4, 4)], [(5, 4), (5, 5)], [(6, 5), (6, 6)], [(7, 5), (7, 6)]],
}


def read_themes():
    themes = []
    for paragraph in Path(__file__).with_name("word_themes.txt").read_text().strip().split("\n\n"):
        title, *lines = paragraph.splitlines()
        if not title.startswith("#"):
            themes.append((title, " ".join(lines).split()))
    return themes


THEMES = read_themes()


def word_lengths(slot, width, amount):
    lengths = [width] * amount
    if slot.slides and slot.mode > 0:
        # A short word leaves the room for the vacancy.
        lengths[amount // 2] -= 1
    elif not slot.slides and width >= 5:
        for row in [[], [0], [-1], [0, -1], [amount // 2]][slot.index % LEVELS_PER_CHAPTER]:
            lengths[row] -= 2
    return lengths


class Maker:
    """Remembers the words that a game has had, so as to repeat none before a theme runs out."""

    def __init__(self):
        self.uses = {}

    def pick(self, random, words, length):
        fitting = [word for word in words if len(word) == length]
        word = min(fitting, key=lambda word: self.uses.get(word, 0) + random.random())
        self.uses[word] = self.uses.get(word, 0) + 1
        return word

    def make(self, random, slot):
        width, amount = slot.stage(SIZES["slide" if slot.slides else "other"][slot.mode])
        chapter = slot.mode * CHAPTERS_PER_MODE + slot.index // LEVELS_PER_CHAPTER
        first_theme = {"slide": 0, "swap": 3, "place": 6}[slot.control]
        title, words = THEMES[(first_theme + chapter) % len(THEMES)]

        rows = []
        for length in word_lengths(slot, width, amount):
            letters = list(self.pick(random, words, length))
            if slot.control == "swap" and slot.stage([True, slot.mode != 2, False]):
                letters[0] = pinned(letters[0])
            spare = width - length
            margin = [HOLE] * (spare // 2)
            rows.append(letters + [BLANK] * spare if slot.slides else margin + letters + margin)
        if slot.slides and slot.mode == 0:
            rows.insert(1, [BLANK] * width)
        if slot.slides:
            open_vacancy(rows)
        return Level(rows, chapter=title if slot.index % LEVELS_PER_CHAPTER == 0 else "")
