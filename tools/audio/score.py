"""Reads a score and writes it as MIDI.

A score is a TOML file with a tempo, the beats of a bar, its parts, its sections and the form that orders them.
A section has one chord a bar. It gives a part its own notes, or lists it as `backing`, to play its `figure` over
each chord. Bars are separated by "|", and an entry is WHAT or WHAT:LENGTH, the length counting eighths.

In notes, WHAT is "r" for a rest, a note such as "Bb4", or several joined by "+". In a figure it is "r", "R" for the
chord's root, "F" for its fifth, or digits that count the chord's tones upwards from the part's `lowest` note.
"""

import random
import re
import struct
import tomllib
from typing import NamedTuple

from synth import semitone

TICKS_PER_BEAT = 480
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10)}
# In beats: silence before the first note, and time for the last to die away.
LEAD_IN = 0.5
TAIL = 5
VOLUME, PAN, REVERB = 7, 10, 91


class Note(NamedTuple):
    part: str
    start: float
    length: float
    key: int


def entries(bar, beats):
    """The entries of a bar as (what, start, length), in beats."""
    start = 0
    for entry in bar.split():
        what, _, eighths = entry.partition(":")
        length = int(eighths or 1) / 2
        if what != "r":
            yield what, start, length
        start += length
    if start != beats:
        raise ValueError(f"the bar '{bar.strip()}' has {start} beats, not {beats}")


def figure_keys(what, chord, lowest):
    name, kind = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    root = lowest + (semitone(name + "0") - lowest) % 12
    if what in ("R", "F"):
        return [root if what == "R" else lowest + (root + 7 - lowest) % 12]
    # The bass has the root of a seventh chord, which would rub against the seventh.
    steps = CHORDS[kind][-3:]
    tones = [key for key in range(lowest, lowest + 24) if (key - root) % 12 in steps]
    return [tones[int(digit) - 1] for digit in what]


def bar_notes(score, section, number, chord):
    for name in section.get("backing", []):
        part = score["parts"][name]
        for what, start, length in entries(part["figure"], score["beats"]):
            # A note that rings on still ends with its chord.
            held = min(max(length, part.get("ring", 0)), score["beats"] - start + 0.1)
            for key in figure_keys(what, chord, semitone(part["lowest"])):
                yield Note(name, start, held, key)
    for name in score["parts"]:
        if name in section:
            for what, start, length in entries(section[name].split("|")[number], score["beats"]):
                for note in what.split("+"):
                    yield Note(name, start, length, semitone(note))


def notes_of(score):
    bar_start = LEAD_IN
    for section in (score["sections"][name] for name in score["form"]):
        for number, chord in enumerate(section["chords"].split("|")):
            for note in bar_notes(score, section, number, chord.strip()):
                yield note._replace(start=bar_start + note.start)
            bar_start += score["beats"]


def events_of(score):
    """(beat, MIDI message) for the whole score, played with the slight unevenness of a hand."""
    yield 0, b"\xff\x51\x03" + round(60e6 / score["tempo"]).to_bytes(3, "big")
    channels = {name: channel for channel, name in enumerate(score["parts"])}
    for name, part in score["parts"].items():
        yield 0, bytes((0xC0 | channels[name], part["program"]))
        yield 0, bytes((0xB0 | channels[name], VOLUME, part["volume"]))
        yield 0, bytes((0xB0 | channels[name], PAN, part["pan"]))
        yield 0, bytes((0xB0 | channels[name], REVERB, 20 if name == "bass" else 80))

    hand = random.Random(1)
    notes = list(notes_of(score))
    for note in notes:
        accent = 5 if (note.start - LEAD_IN) % score["beats"] == 0 else 0
        velocity = score["parts"][note.part]["velocity"] + accent + hand.randint(-4, 4)
        # A key is let go before the part strikes it again, or that would cut the new note short.
        again = [other.start for other in notes
                 if (other.part, other.key) == (note.part, note.key) and other.start > note.start]
        yield note.start + hand.uniform(0, 0.02), bytes((0x90 | channels[note.part], note.key, velocity))
        yield min([note.start + note.length, *again]) - 0.01, bytes((0x80 | channels[note.part], note.key, 0))
    yield max(note.start + note.length for note in notes) + TAIL, b"\xff\x2f\x00"


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.insert(0, 0x80 | number & 0x7F)
    return bytes(groups)


def midi_of(file):
    track, now = b"", 0
    for beat, message in sorted(events_of(tomllib.loads(file.read_text())), key=lambda event: event[0]):
        tick = round(beat * TICKS_PER_BEAT)
        track += variable_length(tick - now) + message
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_BEAT, b"MTrk", len(track)) + track
