#!/usr/bin/env python3
"""Writes the level files of the sums, words, lines, groups and story games anew, over any edits made by hand.

Each file is made from a seed of its own, so the same makers always write the same levels.
"""

import argparse
import json
from pathlib import Path
from random import Random

import groups
import lines
import story
import sums
import words
from slot import LEVELS_PER_MODE, Slot

GAMES_FOLDER = Path(__file__).resolve().parents[2] / "content" / "games"
HEADING = "# Made by tools/level_makers/make_levels.py. The form is described in src/core/catalogue/level_file.h.\n"
RULES = {"sums": lambda: sums, "words": words.Maker, "lines": lambda: lines, "groups": lambda: groups}
GAMES = [f"{rule}-{control}" for rule in RULES for control in ("slide", "swap", "place")] + ["story"]


def level_files(game):
    definition = json.loads((GAMES_FOLDER / game / "game.json").read_text())
    return [GAMES_FOLDER / game / mode["levels"] for mode in definition["modes"]]


def write(file, levels):
    file.parent.mkdir(exist_ok=True)
    file.write_text("\n".join([HEADING] + [level.written(number) for number, level in enumerate(levels, 1)]))


def make_game(game):
    if game == "story":
        write(level_files(game)[0], story.make_all(Random(game)))
        return

    rule, control = game.split("-")
    maker = RULES[rule]()
    seen = set()
    for mode, file in enumerate(level_files(game)):
        random = Random(f"{game} {mode}")
        levels = []
        while len(levels) < LEVELS_PER_MODE:
            level = maker.make(random, Slot(control, mode, len(levels)))
            if level and str(level.rows) not in seen:
                seen.add(str(level.rows))
                levels.append(level)
        write(file, levels)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("games", nargs="*", metavar="GAME", help="all of them when none is named")
    for game in parser.parse_args().games or GAMES:
        if game not in GAMES:
            parser.error(f"no maker for {game}; there are makers for {', '.join(GAMES)}")
        make_game(game)


if __name__ == "__main__":
    main()
