#!/usr/bin/env python3
"""Draws content/games/conquest/art/map. Run it after changing a recipe or map.json, and commit the pictures."""

import json
import re
from pathlib import Path

import emblems
import places
import terrain

GAME = Path(__file__).resolve().parents[2] / "content/games/conquest"


def main():
    map_file = json.loads(re.sub(r"(?m)^\s*//.*$", "", (GAME / "map.json").read_text()))
    pictures = {**places.pictures(), **emblems.pictures(), "terrain": terrain.picture(map_file)}
    for name, text in pictures.items():
        (GAME / "art/map" / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
