#!/usr/bin/env python3
"""Draws each game's logo and its two help pictures from art/sketches.json in its folder, in its accent colour.

Usage: draw_sketches.py [GAME...]    The pictures are committed, so run it only after changing a sketch or an accent.
"""

import json
import re
import sys
from pathlib import Path

from boards import draw_board
from platforms import draw_platforms
from shapes import GOLD, WHITE, disc, document, group, sparkle

GAMES = Path(__file__).resolve().parents[2] / "content" / "games"
LOGO_SIZE = (720, 600)
HELP_SIZE = (420, 420)


def read_json(file):
    return json.loads(re.sub(r"^\s*//.*$", "", file.read_text(encoding="utf-8"), flags=re.MULTILINE))


def fitted(sketch, accent, width, height, turn=0):
    drawing, size = (draw_platforms if "platforms" in sketch else draw_board)(sketch, accent)
    return group(drawing, 0, 0, turn, round(min(width / size[0], height / size[1]), 3))


def logo(sketch, accent):
    halo = disc(0, 0, 298, WHITE, 0.22) + disc(0, 0, 250, WHITE, 0.32)
    sparkles = (sparkle(-296, -176, 36, GOLD) + sparkle(-238, -238, 18, WHITE) + sparkle(312, 150, 28, GOLD) +
                sparkle(262, 222, 17, WHITE) + sparkle(286, -232, 22, WHITE))
    turn = 0 if "platforms" in sketch else -7
    return document(*LOGO_SIZE, halo + fitted(sketch, accent, 590, 540, turn) + sparkles)


def draw_game(folder):
    accent = read_json(folder / "game.json")["accent"]
    sketches = read_json(folder / "art" / "sketches.json")
    (folder / "art" / "logo.svg").write_text(logo(sketches["logo"], accent), encoding="utf-8")
    # An empty row of spare tiles keeps the board in the same place in both pictures.
    if "spare" in sketches["before"]:
        sketches["after"].setdefault("spare", "")
    for moment in ("before", "after"):
        picture = document(*HELP_SIZE, fitted(sketches[moment], accent, *HELP_SIZE))
        (folder / "art" / f"help_{moment}.svg").write_text(picture, encoding="utf-8")


if __name__ == "__main__":
    for game in [GAMES / name for name in sys.argv[1:]] or sorted(GAMES.iterdir()):
        draw_game(game)
