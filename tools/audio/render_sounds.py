#!/usr/bin/env python3
"""Renders the sound effects into content/common/sounds: all of them, or those named. Needs SoX.

Everything pitched keeps to the pentatonic scale on C, so that sounds which overlap never clash.
"""

import array
import math
import pathlib
import subprocess
import sys

from synth import BELL, PLUCK, PURE, RATE, TAU, band_of_noise, breath, looped, mix, run, tone

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "content/common/sounds"
LOUDNESS = 0.2
HIGHEST_PEAK = 0.8


def knock(note, seconds=0.14):
    return mix((0, 1, tone(note, seconds)), (0, 0.18, breath(0.025, 2400, 1200, attack=0.001)))


def rattle(notes, gap):
    return mix(*((index * gap, 0.85**index, knock(note, 0.07)) for index, note in enumerate(notes.split())))


def shatter(notes):
    return mix((0, 0.9, tone("G4", 0.09, PURE, bend=12)), (0, 0.25, breath(0.12, 3000, 1200)),
               (0.03, 0.45, run(notes, 0.035, 0.28)))


def wind(centre, seed):
    return band_of_noise(9, lambda along: centre * (1 + 0.35 * math.sin(TAU * along * 2.25)), 1.1, seed)


def village():
    calls = ((1.0, "E7"), (1.14, "G7"), (4.6, "A6"), (4.72, "A6"), (4.86, "D7"))
    birds = ((start, 0.1, tone(note, 0.1, PURE, attack=0.02, decay=2, bend=3)) for start, note in calls)
    return mix((0, 0.6, wind(260, 5)), (2.6, 0.12, tone("G4", 3, BELL)), *birds)


def uneasy_tune():
    return mix((0, 0.35, tone("A2", 9, PLUCK, attack=1.5, decay=0.3)), (0.5, 0.6, run("A4 C5 E5 D5 C5 E4", 1.2, 2.4)))


EFFECTS = {
    "success": lambda: mix((0, 1, run("C5 E5 G5 C6", 0.09, 0.7)), (0.4, 0.7, run("G5 C6 E6", 0.012, 1.2)),
                           (0.4, 0.6, tone("C4", 1.2, PLUCK))),
    "ta_da": lambda: mix((0, 0.7, run("G4 D5 G5", 0.008, 0.16, PLUCK)), (0.16, 1, run("C4 G4 E5 C6", 0.012, 1, PLUCK))),
    "win_high": lambda: mix((0, 1, run("E5 A5", 0.11, 0.25)), (0.22, 1, tone("C6", 0.7, BELL))),
    "win_low": lambda: mix((0, 1, run("E4 A4", 0.11, 0.25, PLUCK)), (0.22, 1, tone("C5", 0.7, PLUCK))),
    "loss_high": lambda: mix((0, 1, run("A5 G5", 0.18, 0.3)), (0.36, 1, tone("E5", 0.7, BELL, bend=-1))),
    "loss_low": lambda: mix((0, 1, run("A3 G3", 0.18, 0.3, PLUCK)), (0.36, 1, tone("E3", 0.7, PLUCK, bend=-1))),
    "click": lambda: mix((0, 1, tone("G5", 0.07, PURE, bend=2)), (0, 0.4, knock("G4", 0.06))),
    "window_change": lambda: mix((0, 0.6, breath(0.24, 500, 1600, attack=0.09, decay=3)), (0.06, 0.3, tone("D5", 0.2))),
    "item_touch": lambda: tone("C5", 0.1, PURE, bend=4),
    "item_leave": lambda: tone("E5", 0.1, PURE, bend=-4),
    "item_breaking": lambda: mix((0, 1, rattle("A5 E5 G5 C5", 0.03)), (0, 0.4, breath(0.2, 2600, 700))),
    "item_rotating": lambda: rattle("C5 D5 E5", 0.05),
    "item_valid": lambda: run("G5 C6", 0.08, 0.35),
    "item_not_valid": lambda: run("E4 C4", 0.1, 0.22, PLUCK),
    "item_notice": lambda: run("A5 A5", 0.12, 0.3),
    "shopping": lambda: mix((0, 0.5, rattle("E6 G6 E6", 0.035)), (0.1, 1, run("A5 E6", 0.07, 0.55))),
    "sliding": lambda: breath(0.2, 420, 800, attack=0.05, decay=2.5),
    "tile_touched_1": lambda: knock("C5"),
    "tile_touched_2": lambda: knock("D5"),
    "tile_touched_3": lambda: knock("E5"),
    "tile_released_1": lambda: knock("G3", 0.16),
    "tile_released_2": lambda: knock("A3", 0.16),
    "tile_released_3": lambda: knock("C4", 0.16),
    "tile_rotating_1": lambda: rattle("G5 E5 A5 G5", 0.045),
    "tile_rotating_2": lambda: rattle("E5 A5 D5 G5", 0.05),
    "tile_destroyed_1": lambda: shatter("C6 E6 G6"),
    "tile_destroyed_2": lambda: shatter("D6 G6 A6"),
    "thunder": lambda: mix((0, 1, knock("C3", 0.3)), (0, 0.4, breath(0.08, 2200, 600)),
                           (0.02, 0.8, breath(1, 260, 70, attack=0.03, decay=3.5))),
    "explosion": lambda: mix((0, 1, tone("A2", 0.5, PLUCK, bend=-12)), (0, 0.9, breath(0.8, 900, 80, width=1.3))),
    "rocket": lambda: mix((0, 1, breath(0.7, 350, 2600, attack=0.12, decay=2.5, width=0.5)),
                          (0, 0.25, tone("G4", 0.65, PURE, attack=0.1, decay=3, bend=19))),
    "can_not_touch": lambda: mix((0, 1, knock("E3", 0.11)), (0.1, 0.8, knock("D3", 0.16))),
    "cube_move": lambda: mix((0, 0.5, breath(0.14, 500, 1100, attack=0.02)), (0, 1, tone("G4", 0.12, PURE, bend=5))),
    "cube_landing": lambda: mix((0, 1, knock("C3", 0.22)), (0.09, 0.35, knock("G3", 0.1))),
    "cube_lost": lambda: mix((0, 1, tone("A5", 0.55, PURE, decay=2.5, bend=-17)), (0.45, 0.5, knock("A3"))),
    "cube_loot": lambda: run("E6 G6 C7", 0.05, 0.4),
    "cube_target": lambda: mix((0, 1, run("G4 C5 E5 G5", 0.06, 0.4, PLUCK)), (0.24, 0.8, tone("C6", 0.7, BELL))),
    "chime": lambda: run("D5 A5", 0.05, 0.5),
}

LOOPS = {
    "breeze": lambda: mix((0, 1, wind(380, 2)), (0, 0.25, wind(1100, 3))),
    "village": village,
    "uneasy_tune": uneasy_tune,
}


def levelled(samples):
    """Brings the loudest tenth of a second to LOUDNESS, as far as the peak allows."""
    window = RATE // 10
    loudest = max(math.sqrt(sum(sample * sample for sample in samples[start:start + window]) / window)
                  for start in range(0, len(samples), window // 4))
    gain = min(LOUDNESS / loudest, HIGHEST_PEAK / max(map(abs, samples)))
    return [sample * gain for sample in samples]


def encode(name, samples, effects):
    raw = ["-t", "f32", "-r", str(RATE), "-c", "1", "-"]
    subprocess.run(["sox", "-R", *raw, "-C", "4", "--comment", "", FOLDER / f"{name}.ogg", *effects],
                   input=array.array("f", levelled(samples)).tobytes(), check=True)


def main():
    for name in sys.argv[1:] or [*EFFECTS, *LOOPS]:
        if name in LOOPS:
            encode(name, looped(LOOPS[name](), overlap=1), [])
            continue
        # A short sound stays dry, so that it frees its channel soon; a longer one rings in a small room.
        samples = EFFECTS[name]()
        room = ["pad", "0", "0.3", "reverb", "35", "60", "45", "reverse", "fade", "0.25", "reverse"]
        encode(name, samples, room if len(samples) > RATE // 3 else [])


if __name__ == "__main__":
    main()
