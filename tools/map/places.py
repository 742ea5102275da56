"""A picture for each class of location: 220 pixels square, standing on y = 182, and lit from the left."""

from svg import INK, box, document, ellipse, group, path, polygon

SIDE = 220
PLASTER, STONE, DARK_STONE, WOOD, WINDOW = "#fbf0d5", "#d5d2c8", "#8d8a9b", "#a9743f", "#ffd977"
TILE, THATCH, SLATE, ROYAL, CRIMSON = "#d5633f", "#e2b552", "#5b7594", "#3f8fc4", "#a82b35"


def shade(points):
    return polygon(points, "#2a1c40", opacity=0.17)


def door(x, base, width, height, fill="#5a3b27"):
    half = width / 2
    return path(f"M{x - half},{base}v{half - height}a{half},{half} 0 0 1 {width},0v{height - half}Z", fill, INK, 2.5)


def walls(x, base, width, height, fill):
    return (box(x - width / 2, base - height, width, height, fill, INK) +
            shade([(x + width * 0.2, base - height), (x + width / 2, base - height), (x + width / 2, base),
                   (x + width * 0.2, base)]))


def roof(x, base, width, height, fill):
    peak, right = (x, base - height), (x + width / 2, base)
    return polygon([(x - width / 2, base), peak, right], fill, INK) + shade([peak, right, (x + width * 0.14, base)])


def house(x, base, width, height, roof_fill):
    return (walls(x, base, width, height, PLASTER) + roof(x, base - height, width + 18, width * 0.6, roof_fill) +
            door(x - width * 0.16, base, 13, 22) + box(x + width * 0.12, base - height + 9, 10, 10, WINDOW, INK))


def battlements(x, base, width, fill):
    teeth = max(3, round(width / 20))
    step = width / (2 * teeth - 1)
    points = [(x + width / 2, base), (x - width / 2, base)]
    for index in range(2 * teeth - 1):
        top = base - (20 if index % 2 == 0 else 11)
        points += [(x - width / 2 + index * step, top), (x - width / 2 + (index + 1) * step, top)]
    return polygon(points, fill, INK)


def turret(x, base, width, height, fill, roof_fill=None):
    top = base - height
    cap = roof(x, top, width + 14, width * 1.15, roof_fill) if roof_fill else battlements(x, top, width + 12, fill)
    return walls(x, base, width, height, fill) + cap + door(x - 1, top + 30, 9, 18, WINDOW)


def gate_wall(width, height, fill):
    return (box(110 - width / 2, 184 - height, width, height, fill, INK) +
            battlements(110, 186 - height, width, fill) + door(110, 184, 30, 36))


def tent(x, base, width, fill):
    height = width * 0.85
    return (path(f"M{x},{base - height}v-14", None, INK) + roof(x, base, width, height, fill) +
            polygon([(x - width * 0.17, base), (x - 2, base - height * 0.55), (x + width * 0.1, base)], INK))


def bush(x, y, radius):
    return ellipse(x, y, radius, radius, "#5c9f4a", INK) + ellipse(x - 3, y - 4, radius / 2, radius / 2, "#7fbb5b")


def home():
    return [turret(110, 170, 50, 92, PLASTER, ROYAL), gate_wall(110, 44, PLASTER),
            turret(50, 186, 36, 72, PLASTER, ROYAL), turret(170, 186, 36, 72, PLASTER, ROYAL)]


def village():
    return [house(112, 150, 56, 46, TILE), bush(168, 128, 20), house(64, 184, 56, 40, THATCH),
            house(148, 188, 52, 36, THATCH)]


def mill():
    sail = box(104, 14, 19, 52, "#fffaf0", INK) + path("M104,14V82M104,31h19M104,48h19", None, INK, 2.5)
    return [house(160, 180, 40, 30, THATCH), polygon([(70, 186), (83, 88), (125, 88), (138, 186)], PLASTER, INK),
            shade([(113, 88), (125, 88), (138, 186), (120, 186)]), roof(104, 90, 56, 36, TILE), door(101, 186, 20, 30),
            *(group(f"rotate({angle} 104 82)", sail) for angle in range(40, 400, 90)),
            ellipse(104, 82, 7, 7, WOOD, INK), bush(56, 176, 14)]


def harbour():
    return [ellipse(138, 178, 54, 19, "#5faec4", "#f1e3b4", 4), house(68, 178, 58, 52, SLATE),
            path("M144,160V50", None, INK, 4), path("M149,56Q192,104 186,148H149Z", "#fffaf0", INK),
            path("M139,76Q112,116 110,148H139Z", "#f0c665", INK), path("M100,158H192Q180,184 160,184H126Q108,184 100,158Z", WOOD, INK)]


def camp():
    return [tent(110, 156, 104, "#f6e7c1"), tent(62, 186, 72, TILE), tent(160, 186, 68, THATCH),
            path("M98,194l26,-7M98,187l26,7", None, INK, 5), path("M111,160q20,24 0,29q-20,-5 0,-29Z", "#ff9d2e", INK, 2)]


def town():
    return [turret(114, 160, 38, 92, STONE, SLATE), house(66, 162, 48, 54, TILE), house(160, 164, 46, 50, SLATE),
            house(82, 190, 50, 36, THATCH), house(138, 192, 52, 40, TILE)]


def tower():
    return [polygon([(48, 188), (66, 156), (150, 150), (174, 188)], "#a9a59c", INK), turret(110, 180, 56, 112, STONE),
            path("M110,14q24,28 0,34q-24,-6 0,-34Z", "#ff9d2e", INK, 2.5), door(107, 180, 20, 32),
            path("M88,116h14M112,128h14M92,138h10", None, "#9d998e"), bush(158, 178, 13)]


def mine():
    peak, foot = (104, 40), (194, 184)
    return [polygon([(26, 184), (62, 100), (76, 108), peak, (140, 98), (154, 88), foot], "#b3a08a", INK),
            shade([peak, (140, 98), (154, 88), foot, (132, 184), (116, 112)]), box(74, 132, 52, 52, "#2c211c"),
            box(68, 130, 10, 56, WOOD, INK), box(122, 130, 10, 56, WOOD, INK), box(62, 122, 76, 11, WOOD, INK),
            ellipse(160, 164, 16, 11, WINDOW, INK), polygon([(138, 164), (182, 164), (176, 186), (144, 186)], SLATE, INK),
            ellipse(150, 188, 5, 5, INK), ellipse(170, 188, 5, 5, INK)]


def fort():
    return [turret(110, 160, 62, 86, STONE), gate_wall(110, 48, STONE), turret(52, 188, 38, 76, STONE),
            turret(168, 188, 38, 76, STONE)]


def capital():
    return [turret(76, 160, 28, 84, DARK_STONE, CRIMSON), turret(144, 160, 28, 84, DARK_STONE, CRIMSON),
            turret(110, 160, 42, 106, DARK_STONE, CRIMSON), gate_wall(130, 48, DARK_STONE),
            turret(40, 188, 34, 70, DARK_STONE, CRIMSON), turret(180, 188, 34, 70, DARK_STONE, CRIMSON)]


def pictures():
    return {place.__name__: document(SIDE, SIDE, place())
            for place in (home, village, mill, harbour, camp, town, tower, mine, fort, capital)}
