"""The map's small pictures: frames, markers, insignia, actions and awards. White parts are tinted by the game."""

import math

from svg import INK, box, document, ellipse, group, path, polygon

GOLD, DEEP_GOLD, STEEL, GREEN = "#ffcf45", "#e19d22", "#eef2f5", "#2fa85a"
SHIELD = "M50,6Q68,16 88,16Q92,72 50,95Q8,72 12,16Q32,16 50,6Z"


def star(x, y, radius, fill, stroke=INK):
    reach = [radius, radius * 0.48] * 5
    return polygon([(x + r * math.sin(i * math.pi / 5), y - r * math.cos(i * math.pi / 5)) for i, r in enumerate(reach)],
                   fill, stroke)


def marker(piece, count):
    return document(300, 300, [group(f"rotate({360 * i / count:g} 150 150)", piece) for i in range(count)], 106)


def sword():
    return (polygon([(50, -4), (58, 8), (58, 70), (42, 70), (42, 8)], STEEL, INK) + box(45, 76, 10, 22, "#8a5630", INK) +
            box(33, 69, 34, 9, GOLD, INK))


def pictures():
    arc = "M100,38A123,123 0 0 1 200,38"
    return {
        "owner": document(240, 110, [ellipse(120, 55, 104, 42, "#ffffff", opacity=0.3),
                                     ellipse(120, 55, 104, 42, None, "#ffffff", 9)]),
        "selection": document(300, 150, [ellipse(150, 75, 132, 60, "#ffffff", opacity=0.45),
                                         ellipse(150, 75, 132, 60, None, "#ffffff", 12)]),
        "marker_arrows": marker(path(arc, None, "#ffffff", 6) + polygon([(132, 6), (168, 6), (150, 48)], "#ffffff"), 4),
        "marker_arcs": marker(path(arc, None, "#ffffff", 11) + path("M150,8V46", None, "#ffffff", 11), 5),
        "banner": document(120, 170, [path("M60,160V12", None, INK, 5),
                                      path("M62,14Q86,8 116,20L102,37L116,56Q86,46 62,56Z", GREEN, INK),
                                      ellipse(81, 33, 7, 7, "#ffffff"), ellipse(60, 9, 6, 6, GOLD, INK)]),
        "chevron": document(48, 36, [polygon([(4, 19), (24, 4), (44, 19), (44, 32), (24, 18), (4, 32)], GOLD, INK)]),
        "star": document(50, 50, [star(25, 27, 23, GOLD)]),
        "attack": document(100, 100, [group(f"rotate({angle} 50 50)", sword()) for angle in (-45, 45)]),
        "defend": document(100, 100, [path(SHIELD, STEEL, INK, 4),
                                      group("translate(11 10) scale(0.78)", path(SHIELD, "#3f8fc4"))]),
        "no_path": document(100, 100, [box(20, 22, 11, 68, "#a9743f", INK), box(69, 22, 11, 68, "#a9743f", INK),
                                       box(5, 32, 90, 26, "#fffaf0", INK),
                                       *(polygon([(x + 12, 34), (x + 25, 34), (x + 13, 56), (x, 56)], "#d5402f")
                                         for x in (10, 37, 64))]),
        "award_crown": document(100, 100, [
            polygon([(16, 74), (9, 30), (33, 50), (50, 19), (67, 50), (91, 30), (84, 74)], GOLD, INK),
            box(15, 73, 70, 14, DEEP_GOLD, INK), ellipse(50, 58, 7, 8, "#d5402f", INK, 2),
            *(ellipse(x, y, 6, 6, "#fffaf0", INK) for x, y in ((9, 27), (50, 15), (91, 27)))]),
        "award_realm": document(100, 100, [path(SHIELD, GOLD, INK),
                                           group("translate(11 10) scale(0.78)", path(SHIELD, GREEN, INK)),
                                           star(50, 48, 21, "#fffaf0", None)]),
        "award_cup": document(100, 100, [
            *(path("M26,20H10Q8,48 34,52M74,20H90Q92,48 66,52", None, *stroke) for stroke in ((INK, 10), (DEEP_GOLD, 5))),
            box(44, 60, 12, 22, DEEP_GOLD, INK), path("M24,9H76Q78,62 50,66Q22,62 24,9Z", GOLD, INK),
            box(28, 80, 44, 13, "#8a5630", INK), star(50, 34, 15, "#fffaf0", None)]),
    }
