"""A small synthesiser for the sound effects. A sound is a list of samples, mono, at RATE."""

import math
import random

RATE = 44100
TAU = 2 * math.pi

# Overtones as (multiple of the pitch, strength, how much faster than the note it dies).
PURE = ((1, 1, 1),)
WOOD = ((1, 1, 1), (3.9, 0.22, 4), (9.2, 0.05, 8))
BELL = ((1, 1, 1), (2, 0.3, 1.6), (3.01, 0.1, 2.5), (4.2, 0.05, 4))
PLUCK = ((1, 1, 1), (2, 0.45, 1.8), (3, 0.2, 2.8), (4, 0.08, 4))


def semitone(name):
    """The MIDI number of a note such as "C5" or "F#4"."""
    return "C.D.EF.G.A.B".index(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def pitch(name):
    """The frequency of a note."""
    return 440 * 2 ** ((semitone(name) - semitone("A4")) / 12)


def shaped(samples, attack, decay):
    """Rises over `attack` seconds, dies by e^-decay over its length, and ends in exact silence."""
    count = len(samples)
    rise = max(attack * RATE, 1)
    return [sample * min(index / rise, 1) * math.exp(-decay * index / count) * (1 - (index / count) ** 8)
            for index, sample in enumerate(samples)]


def tone(note, seconds, timbre=WOOD, attack=0.003, decay=5, bend=0):
    """One note, which glides by `bend` semitones."""
    count = int(seconds * RATE)
    base = pitch(note)
    samples, phase = [], 0
    for index in range(count):
        along = index / count
        phase += TAU * base * 2 ** (bend * along / 12) / RATE
        samples.append(sum(strength * math.sin(phase * multiple) * math.exp(-decay * (faster - 1) * along)
                           for multiple, strength, faster in timbre if base * multiple < RATE / 3))
    return shaped(samples, attack, decay)


def band_of_noise(seconds, centre, width, seed):
    """Noise through a band-pass filter; `centre` maps the way along, 0 to 1, to a frequency. Its peak is 1."""
    draw = random.Random(seed)
    count = int(seconds * RATE)
    samples, low, band, smooth = [], 0, 0, 0
    for index in range(count):
        step = 2 * math.sin(math.pi * centre(index / count) / RATE)
        low += step * band
        band += step * (draw.uniform(-1, 1) - low - width * band)
        smooth += min(step * 1.5, 1) * (band - smooth)
        samples.append(smooth)
    peak = max(map(abs, samples))
    return [sample / peak for sample in samples]


def breath(seconds, start, end, attack=0.004, decay=5, width=0.8, seed=1):
    """A puff of noise whose colour sweeps from `start` to `end` hertz."""
    return shaped(band_of_noise(seconds, lambda along: start * (end / start) ** along, width, seed), attack, decay)


def mix(*layers):
    """Layers are (start in seconds, gain, samples)."""
    mixed = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for index, sample in enumerate(samples, int(start * RATE)):
            mixed[index] += gain * sample
    return mixed


def run(notes, gap, seconds, timbre=BELL):
    """Notes one after another, `gap` seconds apart."""
    return mix(*((index * gap, 1, tone(note, seconds, timbre)) for index, note in enumerate(notes.split())))


def looped(samples, overlap):
    """Fades the last `overlap` seconds into the start, so that the end leads into it without a seam."""
    count = int(overlap * RATE)
    body, tail = samples[:-count], samples[-count:]
    for index, sample in enumerate(tail):
        angle = index / count * math.pi / 2
        body[index] = body[index] * math.sin(angle) + sample * math.cos(angle)
    return body
