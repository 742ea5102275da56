#!/usr/bin/env python3
"""Draws the scrolling pictures of content/common/art/scenery. Run it after changing a recipe, and commit them.

A picture repeats sideways without a seam and is drawn in greys, which shaders/scenery_scroll.glsl turns into the
layer's colour: mid grey is the colour itself, darker is deeper and richer, lighter is mist.
"""

import math
import random
from pathlib import Path

WIDTH = 2048
HEIGHT = 800
# The row that lies at the layer's height on the screen.
HORIZON = 300
FOLDER = Path(__file__).resolve().parents[2] / "content/common/art/scenery"


def grey(level):
    return "#" + f"{round(level * 255):02x}" * 3


def waves(rng, *terms):
    """A ground line: a sum of sines, each given as (periods across the picture, height)."""
    phases = [rng.uniform(0, math.tau) for _ in terms]
    return lambda x: HORIZON + sum(
        height * math.sin(periods * x / WIDTH * math.tau + phase) for (periods, height), phase in zip(terms, phases))


def polygon(points, paint="url(#land)"):
    return f'<path fill="{paint}" d="M{" ".join(f"{x:.0f},{y:.1f}" for x, y in points)}Z"/>'


def disc(x, y, radius, paint="url(#land)"):
    return f'<circle fill="{paint}" cx="{x:.0f}" cy="{y:.0f}" r="{radius:.1f}"/>'


def box(x, y, width, height, radius=0, paint="url(#land)"):
    return (f'<rect fill="{paint}" x="{x:.0f}" y="{y:.0f}" width="{width:.0f}" height="{height:.0f}" '
            f'rx="{radius:.0f}"/>')


def ground(line, step=16):
    crest = [(x, line(x)) for x in range(-step, WIDTH + 2 * step, step)]
    return polygon(crest + [(WIDTH + step, HEIGHT + 8), (-step, HEIGHT + 8)])


def wrapped(x, reach, draw):
    """Draws a thing at x, and again across the seam when it reaches over it."""
    x %= WIDTH
    return [part for at in (x - WIDTH, x, x + WIDTH) if -reach < at < WIDTH + reach for part in draw(at)]


def veil(opacity, color="#fff"):
    """A paint that lightens or darkens what is below it."""
    return f'{color}" fill-opacity="{opacity}'


def save(name, parts, crest=0.5, foot=0.8, height=HEIGHT, pivot=1 - HORIZON / HEIGHT):
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" data-pivot="0.5 {pivot}">',
        f'<linearGradient id="land" gradientUnits="userSpaceOnUse" x1="0" y1="{HORIZON - 90}" x2="0" y2="{HORIZON + 290}">'
        f'<stop offset="0" stop-color="{grey(crest)}"/><stop offset="1" stop-color="{grey(foot)}"/></linearGradient>',
        *parts, "</svg>"]
    (FOLDER / f"{name}.svg").write_text("\n".join(lines) + "\n")


def scatter(rng, groves, most, spacing):
    """Places in a few loose groups."""
    for grove in range(groves):
        start = (grove + rng.uniform(0, 0.5)) * WIDTH / groves
        for member in range(rng.randint(max(1, most // 3), most)):
            yield start + (member + rng.uniform(-0.25, 0.25)) * spacing


def planted(rng, line, places, plant, smallest, largest):
    parts = []
    for place in places:
        size = rng.uniform(smallest, largest)
        parts += wrapped(place, size, lambda x: plant(x, line(x) + size * 0.05, size))
    return parts


def pine(x, y, size):
    side = [(0.1, 0.74), (0.05, 0.74), (0.17, 0.46), (0.09, 0.46), (0.24, 0.16), (0.03, 0.16), (0.03, -0.1)]
    right = [(x + across * size, y - up * size) for across, up in side]
    return [polygon([(x, y - size)] + right + [(2 * x - px, py) for px, py in reversed(right)])]


def round_tree(x, y, size):
    return [box(x - size * 0.035, y - size * 0.5, size * 0.07, size * 0.6),
            disc(x, y - size * 0.72, size * 0.27), disc(x - size * 0.19, y - size * 0.5, size * 0.21),
            disc(x + size * 0.2, y - size * 0.52, size * 0.22)]


def poplar(x, y, size):
    outline = [(x + size * 0.15 * math.sin(turn) * (1 - 0.35 * math.cos(turn)), y - size * (0.56 + 0.44 * math.cos(turn)))
               for turn in (step * math.tau / 20 for step in range(20))]
    return [box(x - size * 0.02, y - size * 0.2, size * 0.04, size * 0.3), polygon(outline)]


def cactus(x, y, size):
    thick = size * 0.13
    parts = [box(x - thick * 0.6, y - size, thick * 1.2, size * 1.1, thick * 0.6)]
    for side, elbow in ((-1, 0.42), (1, 0.56)):
        arm = x + side * size * 0.22
        parts += [box(arm - thick / 2, y - size * (elbow + 0.26), thick, size * 0.26 + thick, thick / 2),
                  box(min(x, arm) - thick / 2, y - size * elbow, size * 0.22 + thick, thick, thick / 2)]
    return parts


def windmill(x, y, size):
    hub = y - size * 0.66
    parts = [polygon([(x - size * 0.14, y + 12), (x - size * 0.08, hub), (x, hub - size * 0.1), (x + size * 0.08, hub),
                      (x + size * 0.14, y + 12)])]
    for quarter in range(4):
        cos, sin = math.cos(0.5 + quarter * math.pi / 2), math.sin(0.5 + quarter * math.pi / 2)
        sail = [(0, -0.01), (0.48, -0.01), (0.48, 0.09), (0.14, 0.07), (0.14, 0.01), (0, 0.01)]
        parts.append(polygon([(x + size * (a * cos - b * sin), hub + size * (a * sin + b * cos)) for a, b in sail]))
    return parts


def lighthouse(x, y, size):
    def band(low, high, paint):
        half = lambda up: size * (0.12 - 0.06 * up)
        return polygon([(x - half(low), y - size * low), (x - half(high), y - size * high),
                        (x + half(high), y - size * high), (x + half(low), y - size * low)], paint)
    return [band(-0.1, 0.74, "url(#land)"), band(0.16, 0.3, "#f4f4f4"), band(0.45, 0.59, "#f4f4f4"),
            box(x - size * 0.11, y - size * 0.77, size * 0.22, size * 0.04),
            box(x - size * 0.05, y - size * 0.88, size * 0.1, size * 0.11, paint="#fff"),
            polygon([(x - size * 0.09, y - size * 0.88), (x, y - size), (x + size * 0.09, y - size * 0.88)])]


def sailboat(x, y, size):
    deck = y - size * 0.16
    return [polygon([(x - size * 0.42, deck), (x + size * 0.46, deck), (x + size * 0.28, y + 6), (x - size * 0.3, y + 6)], "#282828"),
            polygon([(x, y - size * 1.1), (x, deck - 5), (x - size * 0.4, deck - 5)], "#fff"),
            polygon([(x + 5, y - size * 0.95), (x + size * 0.38, deck - 5), (x + 5, deck - 5)], "#eee")]


def peaks(rng, count, tallest, has_snow):
    parts = []
    for index in rng.sample(range(count), count):
        rise = rng.uniform(0.45, 1) * tallest
        top = HORIZON + 40 - rise
        slope = rng.uniform(1.0, 1.3)
        kinks = [rng.uniform(-0.16, 0.16) for _ in range(8)]

        def draw(x):
            drops = [rise * share for share in (0.3, 0.42, 0.8)] + [HEIGHT - top]
            left = [(x - drop * slope * (1 + kink), top + drop) for drop, kink in zip(drops, kinks)]
            right = [(x + drop * slope * (1 + kink), top + drop) for drop, kink in zip(drops, kinks[4:])]
            spine = [(x + drop * lean, top + drop) for drop, lean in zip(drops, (0.2, -0.12, 0.25, 0.1))]
            shapes = [polygon(left[::-1] + [(x, top)] + right)]
            if has_snow:
                hem = [(x + rise * across, top + rise * drop)
                       for across, drop in ((0.17, 0.25), (0.1, 0.37), (0, 0.26), (-0.13, 0.36), (-0.18, 0.24))]
                shapes.append(polygon([left[0], (x, top), right[0]] + hem, veil(0.9)))
            return shapes + [polygon([(x, top)] + right + spine[::-1], veil(0.16, "#000"))]
        parts += wrapped((index + rng.uniform(-0.25, 0.25)) * WIDTH / count, HEIGHT * 1.5, draw)
    return parts


def mesas(rng, count):
    parts = []
    for index in range(count):
        half = rng.uniform(90, 150) if index % 2 else rng.uniform(24, 60)
        top = HORIZON - rng.uniform(110, 210)

        def draw(x):
            flank = [(half - 12, top), (half, top + 12), (half + 8, top + 70), (half + 26, top + 78),
                     (half + 36, HORIZON - 10), (half + 190, HORIZON + 80)]
            right = [(x + across, y) for across, y in flank]
            shade = right + [(x + half * 0.7, HORIZON + 80), (x + half * 0.35, HORIZON - 10), (x + half * 0.45, top)]
            return [polygon([(2 * x - px, py) for px, py in reversed(right)] + right), polygon(shade, veil(0.14, "#000"))]
        parts += wrapped((index + rng.uniform(-0.2, 0.2)) * WIDTH / count, 400, draw)
    return parts + [ground(waves(rng, (3, 8)), 32).replace('<path', '<path transform="translate(0 40)"')]


def skyline(rng, tallest, has_windows):
    parts = []
    x = 0
    while x < WIDTH:
        width = rng.choice((64, 80, 96, 112)) if WIDTH - x > 170 else WIDTH - x
        top = HORIZON + 50 - rng.uniform(0.1, 1) ** 1.4 * tallest
        parts.append(box(x - 1, top, width + 2, HEIGHT))
        roof = rng.random()
        if roof < 0.3:
            parts.append(polygon([(x - 1, top + 1), (x + width / 2, top - width * 0.45), (x + width + 1, top + 1)]))
        elif roof < 0.5:
            parts += [disc(x + width / 2, top + 4, width * 0.38), box(x + width / 2 - 2, top - width * 0.7, 4, width)]
        elif roof < 0.7:
            parts.append(box(x + width * 0.2, top - 20, width * 0.6, 22))
        for row in range(5 if has_windows else 0):
            parts += [box(left, top + 20 + row * 30, 10, 15, 2, veil(round(0.85 - row * 0.14, 2)))
                      for left in range(x + 15, x + width - 18, 24) if rng.random() < 0.45]
        x += width
    return parts


def glints(rng, line, count):
    parts = []
    for _ in range(count):
        length, depth = rng.uniform(30, 110), rng.uniform(30, 170)
        parts += wrapped(rng.uniform(0, WIDTH), length, lambda x: [box(x, line(x) + depth, length, 5, 2, veil(0.4))])
    return parts


def stars(rng):
    parts = []
    for _ in range(110):
        x, y = rng.uniform(20, WIDTH - 20), 20 + 760 * rng.random() ** 1.5
        paint = veil(round(rng.uniform(0.6, 1) * (1.1 - y / 900), 2))
        if rng.random() < 0.16:
            size = rng.uniform(10, 17)
            parts.append(polygon([(x + reach * math.cos(step * math.pi / 4), y + reach * math.sin(step * math.pi / 4))
                                  for step, reach in enumerate((size, size * 0.26) * 4)], paint))
        else:
            parts.append(disc(x, y, rng.uniform(2, 4), paint))
    return parts


def clouds(rng):
    parts = []
    for index, y in enumerate((170, 470, 290, 560, 230, 410)):
        unit = rng.uniform(0.7, 1.25)
        flip = rng.choice((-1, 1))
        arcs = ((34, 34, -36), (46, 62, -34), (62, 112, 14), (38, 56, 22), (20, 6, 34))
        outline = "".join(f"a{r * unit:.0f},{r * unit:.0f} 0 0 {int(flip > 0)} {flip * dx * unit:.0f},{dy * unit:.0f}"
                          for r, dx, dy in arcs)
        paint = veil(round(0.3 + 0.3 * unit, 2))
        parts += wrapped((index + rng.uniform(0, 0.5)) * WIDTH / 6, 400,
                         lambda x: [f'<path fill="{paint}" d="M{x:.0f},{y}{outline}Z"/>'])
    return parts


def wooded(name, shape, plants, crest, foot):
    """Ground with plants on it, each kind given as (plant, groves, most in a grove, smallest, largest)."""
    rng = random.Random(name)
    line = waves(rng, *shape)
    parts = []
    for plant, groves, most, smallest, largest in plants:
        parts += planted(rng, line, scatter(rng, groves, most, largest * 0.36), plant, smallest, largest)
    save(name, parts + [ground(line)], crest, foot)


def dunes(name, plants, crest, foot):
    rng = random.Random(name)
    swell = waves(rng, (3, 36), (2, 22))
    line = lambda x: swell(x + 60 * math.sin(3 * x / WIDTH * math.tau))
    ripples = [polygon([(x, line(x) + depth) for x in range(-16, WIDTH + 32, 16)] +
                       [(x, line(x + 40) + depth + 12) for x in range(WIDTH + 16, -32, -16)], veil(0.13))
               for depth in (40, 104)]
    save(name, planted(rng, line, scatter(rng, plants, 2, 90), cactus, 70, 150) + [ground(line)] + ripples, crest, foot)


def sea(name, shape, boats, crest, foot):
    rng = random.Random(name)
    line = waves(rng, *shape)
    fleet = planted(rng, line, scatter(rng, boats, 1, 0), sailboat, 70, 105)
    foam = ground(lambda x: line(x) - 5, 8).replace("url(#land)", veil(0.55))
    save(name, fleet + [foam, ground(line, 8)] + glints(rng, line, 22), crest, foot)


def islands(rng):
    line = lambda x: HORIZON + 60 - 150 * max(math.sin(3 * x / WIDTH * math.tau), 0) ** 1.3 * (
        0.8 + 0.2 * math.sin(x / WIDTH * math.tau)) + 7 * math.sin(17 * x / WIDTH * math.tau)
    trees = planted(rng, line, (800, 850, 905, 1490, 1560), pine, 45, 75)
    return lighthouse(170, line(170), 170) + trees + [ground(line)]


def main():
    rolling, gentle = ((2, 38), (3, 24), (5, 9)), ((1, 26), (3, 20), (4, 8))
    save("stars", stars(random.Random(1)), pivot=0.5)
    save("clouds", clouds(random.Random(2)), height=600, pivot=0.5)
    save("peaks", peaks(random.Random(3), 6, 320, True), 0.46, 0.9)
    save("crags", peaks(random.Random(4), 8, 200, False), 0.58, 0.92)
    save("mesas", mesas(random.Random(5), 6), 0.48, 0.88)
    save("islands", islands(random.Random(6)), 0.42, 0.7)
    save("towers", skyline(random.Random(7), 280, False), 0.55, 0.9)
    save("town", skyline(random.Random(8), 220, True), 0.3, 0.72)
    wooded("hills", rolling, [], 0.52, 0.86)
    wooded("pine_ridge", rolling, [(pine, 5, 12, 45, 80)], 0.38, 0.78)
    wooded("pine_slope", gentle, [(pine, 4, 9, 55, 100)], 0.32, 0.74)
    wooded("pine_forest", gentle, [(pine, 4, 5, 120, 230)], 0.08, 0.72)
    wooded("orchard", rolling, [(round_tree, 5, 3, 50, 85)], 0.36, 0.76)
    wooded("mill", rolling, [(windmill, 2, 1, 150, 170), (poplar, 4, 4, 55, 90)], 0.36, 0.76)
    wooded("grove", gentle, [(round_tree, 3, 2, 130, 200), (poplar, 3, 3, 130, 210)], 0.08, 0.72)
    dunes("dunes", 0, 0.42, 0.76)
    dunes("low_dunes", 0, 0.32, 0.68)
    dunes("cactus_dunes", 4, 0.08, 0.72)
    sea("calm_sea", ((14, 3), (5, 2)), 3, 0.42, 0.72)
    sea("swell", ((9, 9), (4, 6)), 0, 0.28, 0.6)
    sea("surf", ((6, 17), (12, 5), (2, 10)), 0, 0.08, 0.72)


if __name__ == "__main__":
    main()
