#!/usr/bin/env python3
"""Renders the scores into content/common/songs: all of them, or those named. Needs FluidSynth and SoX.

The songs keep to keys that hold the pentatonic scale on C, so that the sound effects are in tune with them. Each
starts and ends in silence and is as loud as the others, so that any can follow any.
"""

import array
import math
import pathlib
import subprocess
import sys
import tempfile

from score import midi_of
from synth import RATE

SCORES = pathlib.Path(__file__).resolve().parent / "scores"
FOLDER = pathlib.Path(__file__).resolve().parents[2] / "content/common/songs"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
ROOM = ("synth.reverb.room-size=0.7", "synth.reverb.damp=0.4", "synth.reverb.width=0.9", "synth.reverb.level=0.6")
LOUDNESS = 0.075
HIGHEST_PEAK = 0.85


def perform(score):
    """The song as stereo samples."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = pathlib.Path(folder, "song.mid"), pathlib.Path(folder, "song.raw")
        midi.write_bytes(midi_of(score))
        room = [argument for setting in ROOM for argument in ("-o", setting)]
        subprocess.run(["fluidsynth", "-q", "-n", "-i", "-C", "0", *room, "-r", str(RATE), "-T", "raw", "-O", "float",
                        "-F", raw, SOUND_FONT, midi], check=True)
        return array.array("f", raw.read_bytes())


def render(score):
    samples = perform(score)
    gain = LOUDNESS / math.sqrt(sum(sample * sample for sample in samples) / len(samples))
    peak = gain * max(map(abs, samples))
    if peak > HIGHEST_PEAK:
        sys.exit(f"{score.name}: peaks at {peak:.2f}; play its loudest notes more softly")
    raw = ["-t", "f32", "-r", str(RATE), "-c", "2", "-"]
    fades = ["fade", "0.1", "reverse", "silence", "1", "0.1", "-60d", "fade", "1.5", "reverse"]
    subprocess.run(["sox", "-R", *raw, "-C", "3", "--comment", "", FOLDER / f"{score.stem}.ogg", "vol", str(gain),
                    *fades], input=samples.tobytes(), check=True)


def main():
    for score in [SCORES / f"{name}.toml" for name in sys.argv[1:]] or sorted(SCORES.glob("*.toml")):
        render(score)


if __name__ == "__main__":
    main()
