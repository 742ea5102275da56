"""Paints the island under the map: farmland in the south, woods along the river, and mountains in the north.
Trees and hills keep clear of the places and the roads."""

import math
import random

from svg import box, document, ellipse, group, path, polygon, through

SCALE = 80
WIDTH, HEIGHT = 18, 28
# Roads meet at the foot of a place.
FOOT = 0.88
WATER, SAND = "#6dbbd0", "#f1e3b4"
COAST = [(0, -11.9), (1.9, -11.5), (2.9, -10.9), (4.3, -11.1), (5.6, -10.3), (5.7, -8.7), (6.5, -7.7), (7.1, -6.3),
         (6.7, -4.5), (6.0, -3.4), (6.1, -2.0), (6.9, -0.6), (7.0, 1.2), (6.2, 2.9), (6.3, 4.4), (7.0, 6.0), (6.7, 8.0),
         (5.8, 9.3), (5.2, 11.0), (3.4, 11.5), (2.2, 11.2), (0.4, 11.9), (-1.8, 11.6), (-3.6, 11.7), (-5.4, 10.8),
         (-6.0, 9.0), (-7.0, 7.4), (-6.9, 5.4), (-6.3, 3.8), (-6.9, 2.0), (-7.0, -0.2), (-6.5, -1.8), (-6.2, -3.4),
         (-7.0, -5.2), (-6.9, -7.2), (-5.9, -8.5), (-5.5, -10.3), (-3.8, -11.1), (-2.2, -11.0)]
RIVER = [(-5.7, -2.2), (-4.6, -1.45), (-3.2, -1.2), (-1.8, -1.6), (-0.2, -1.3), (1.4, -1.35), (2.8, -1.0), (4.3, -1.05),
         (5.5, -1.5), (6.9, -1.9)]
ISLETS = [(-6.5, -11.6, 0.55), (-5.5, -12.6, 0.3), (6.7, 11.9, 0.5), (-7.6, 10.3, 0.35), (7.7, -3.2, 0.3)]
BOATS = [(6.5, -10.4), (3.6, -12.1), (-6.3, 11.7), (7.9, 3.4)]
SNOW_LINE, FARM_LINE = 5.0, -3.6


def at(point):
    return (point[0] + WIDTH / 2) * SCALE, (HEIGHT / 2 - point[1]) * SCALE


def curve(points, is_closed, steps=8):
    """A smooth line through the points."""
    padded = [points[-1], *points, *points[:2]] if is_closed else [points[0], *points, points[-1]]
    line = []
    for quad in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in (step / steps for step in range(steps)):
            line.append(tuple(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                              for a, b, c, d in zip(*quad)))
    return line if is_closed else line + [points[-1]]


def blob(rng, x, y, radius, flatness=0.7):
    corners = [(radius * rng.uniform(0.75, 1.2), math.tau * i / 7) for i in range(7)]
    return curve([(x + r * math.cos(a), y + r * math.sin(a) * flatness) for r, a in corners], True, 4)


def outline(points, is_closed=True):
    return through(map(at, points), is_closed)


def distance(point, line):
    return min(math.dist(point, other) for other in line)


def is_inside(point, shape):
    x, y = point
    return sum((ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay)
               for (ax, ay), (bx, by) in zip(shape, shape[1:] + shape[:1])) % 2 == 1


def stamp(point, size, *parts):
    x, y = at(point)
    return group(f"translate({x:.0f} {y:.0f}) scale({size:.2f})", *parts)


def tree(leaves):
    return [ellipse(4, 11, 14, 5, "#2f5a2e", opacity=0.22), box(-2, 0, 4, 12, "#7a5636"),
            ellipse(0, -7, 14, 13, leaves), ellipse(-4, -11, 7, 6, "#ffffff", opacity=0.18)]


def pine(is_snowy):
    return [ellipse(4, 13, 12, 4, "#2f5a2e", opacity=0.22), polygon([(0, -26), (13, 12), (-13, 12)], "#47896a"),
            polygon([(0, -26), (13, 12), (2, 12)], "#356f57"),
            polygon([(0, -27), (5, -12), (-5, -12)], "#ffffff") if is_snowy else ""]


def mountain():
    return [polygon([(-46, 22), (0, -44), (46, 22), (6, 27)], "#aaa9ae"),
            polygon([(0, -44), (46, 22), (6, 27), (10, 2), (0, -14)], "#83849a"),
            polygon([(0, -44), (17, -20), (7, -24), (0, -14), (-7, -23), (-17, -19)], "#ffffff")]


def field(crop):
    return [polygon([(-30, 16), (-20, -16), (32, -16), (22, 16)], crop, "#89ad55"),
            path("M-23,8h44M-20,0h44M-18,-8h44", None, "#8a6a2a", 2, 0.3)]


def boat():
    return [path("M-30,14q30,10 60,0", None, "#ffffff", 3, 0.6), path("M-22,2h44l-10,12h-24Z", "#8a5630"),
            path("M2,-40Q24,-18 20,-2H2Z", "#fffaf0"), path("M-2,-30L-18,-2H-2Z", "#f0c665")]


class Island:
    def __init__(self, map_file):
        self.rng = random.Random(11)
        feet = {place["id"]: (place["at"][0], place["at"][1] - FOOT) for place in map_file["locations"]}
        self.places = [(x, y + 0.55) for x, y in feet.values()]
        self.roads = []
        for road in map_file["roads"]:
            (x, y), end = (feet[place] for place in road["between"])
            self.roads.append(curve([(x, y), *((x + dx, y + dy) for dx, dy in road.get("via", [])), end], False))
        rough = [(x + self.rng.uniform(-0.1, 0.1), y + self.rng.uniform(-0.1, 0.1)) for x, y in curve(COAST, True, 3)]
        self.coast = curve(rough, True, 3)
        self.river = curve(RIVER, False, 12)
        self.lines = self.coast + self.river + [point for road in self.roads for point in road]

    def anywhere(self):
        return self.rng.uniform(-WIDTH / 2 + 0.4, WIDTH / 2 - 0.4), self.rng.uniform(-HEIGHT / 2 + 0.4, HEIGHT / 2 - 0.4)

    def sea(self):
        shores = [self.coast] + [blob(self.rng, *islet) for islet in ISLETS]
        for color, width in (("#67b5c9", 120), ("#76c1d1", 72), ("#d9f1ee", 38), ("#8fd0d8", 32), (SAND, 18)):
            yield from (path(outline(shore), None, color, width) for shore in shores)
        for point in (self.anywhere() for _ in range(260)):
            if not is_inside(point, self.coast) and all(distance(point, shore) > 0.85 for shore in shores):
                yield stamp(point, 1, path("M-18,0q9,-8 18,0q9,-8 18,0", None, "#ffffff", 3, 0.35))
        yield from (stamp(point, 1, *boat()) for point in BOATS)
        for (x, y, radius), shore in zip(ISLETS, shores[1:]):
            yield path(outline(shore), "#a9cb72") + stamp((x, y + 0.1), 0.5 + radius, *pine(False))

    def ground(self):
        stops = ((0, "#eef2ee"), (14, "#d3dcc6"), (32, "#a9c78b"), (58, "#9cc76f"), (100, "#bdd777"))
        yield ('<linearGradient id="land" x1="0%" y1="0%" x2="0%" y2="100%">' +
               "".join(f'<stop offset="{offset}%" stop-color="{color}"/>' for offset, color in stops) +
               "</linearGradient>")
        yield path(outline(self.coast), "url(#land)")
        for point in (self.anywhere() for _ in range(170)):
            radius = self.rng.uniform(0.5, 1.3)
            if is_inside(point, self.coast) and distance(point, self.coast) > radius * 1.2:
                yield path(outline(blob(self.rng, *point, radius)), self.rng.choice(("#ffffff", "#4c8a46")), opacity=0.1)

    def waters(self):
        lake = outline(blob(self.rng, *RIVER[0], 0.5))
        course = outline(self.river, False)
        yield path(outline([p for p in self.river if is_inside(p, self.coast)], False), None, SAND, 40)
        yield path(lake, None, SAND, 12) + path(course, None, WATER, 28) + path(lake, WATER)
        for road in self.roads:
            gap, index = min((distance(point, self.river), index) for index, point in enumerate(road[1:-1], 1))
            if gap < 0.15:
                (ax, ay), (bx, by) = at(road[index - 1]), at(road[index + 1])
                angle = math.degrees(math.atan2(by - ay, bx - ax))
                yield stamp(road[index], 1, group(f"rotate({angle:.0f})", box(-30, -21, 60, 42, "#b98a55"),
                                                  path("M-32,-21h64M-32,21h64", None, "#6e4a2c", 5)))

    def growth(self):
        """Large things first, each where it finds room; then painted from the back to the front."""
        rng, planted = self.rng, []

        def plant(tries, room, suits, make):
            for point in (self.anywhere() for _ in range(tries)):
                if (suits(*point) and distance(point, self.places) > 1.05 + room and is_inside(point, self.coast) and
                        distance(point, self.lines) > 0.2 + room and
                        all(math.dist(point, other) > 0.8 * (room + its) for other, its, _ in planted)):
                    planted.append((point, room, stamp(point, rng.uniform(0.85, 1.15), *make(point[1]))))

        def is_wooded(x, y):
            return math.sin(x * 0.9 + 1) + math.sin(y * 0.8 + x * 0.4) > (-0.7 if y > FARM_LINE else 0.3)

        def any_tree(y):
            if y + rng.uniform(-2, 2) > 2:
                return pine(y > SNOW_LINE)
            return tree(rng.choice(("#5c9f4a", "#4d9048", "#6fab48", "#5c9f4a", "#c9a23f")))

        plant(1500, 0.4, lambda x, y: y > SNOW_LINE - 2.5, lambda y: mountain())
        plant(700, 0.4, lambda x, y: y < FARM_LINE and not is_wooded(x, y),
              lambda y: field(rng.choice(("#ecd272", "#dcc060", "#c4d66a"))))
        plant(7000, 0.18, is_wooded, any_tree)
        plant(900, 0.12, lambda x, y: True, lambda y: [path("M-6,3l-2,-7M0,3v-10M6,3l2,-7", None, "#4c8a46", 2, 0.45)])
        return [picture for _, _, picture in sorted(planted, key=lambda thing: -thing[0][1])]


def picture(map_file):
    island = Island(map_file)
    return document(WIDTH * SCALE, HEIGHT * SCALE, [*island.sea(), *island.ground(), *island.waters(), *island.growth()],
                    SCALE)
