"""Colours and the plain SVG shapes that sketches are made of."""

import math

WHITE = "#FFFFFF"
NIGHT = "#141830"
CREAM = "#FFF8EA"
GOLD = "#FFCB45"
MINT = "#9BE8B4"
RIVAL = "#737C9C"
STONE = "#C5CAD8"


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    channels = (round(int(first[at:at + 2], 16) * (1 - share) + int(second[at:at + 2], 16) * share) for at in (1, 3, 5))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def group(content, x=0, y=0, turn=0, scale=1):
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})">{content}</g>\n'


def box(width, height, radius, fill, y=0, opacity=1):
    """A rounded rectangle, centred across and `y` below the origin."""
    return (f'<rect x="{-width / 2:g}" y="{y - height / 2:g}" width="{width:g}" height="{height:g}" rx="{radius:g}" '
            f'fill="{fill}" opacity="{opacity:g}"/>')


def disc(x, y, radius, fill, opacity=1):
    return f'<circle cx="{x:g}" cy="{y:g}" r="{radius:g}" fill="{fill}" opacity="{opacity:g}"/>'


def line(path, color, width, fill="none"):
    return (f'<path d="{path}" fill="{fill}" stroke="{color}" stroke-width="{width:g}" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')


def polygon(points, fill, rounding=2):
    return line("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, rounding, fill)


def star(radius, fill):
    reaches = [radius, radius * 0.5] * 5
    corners = [(reach * math.sin(step * math.pi / 5), -reach * math.cos(step * math.pi / 5))
               for step, reach in enumerate(reaches)]
    return polygon(corners, fill, radius * 0.25)


def sparkle(x, y, radius, fill):
    return group(f'<path d="M0-10Q2-2 10 0Q2 2 0 10Q-2 2-10 0Q-2-2 0-10Z" fill="{fill}"/>', x, y, 0, radius / 10)


def arrow(start, end, bend, color, is_two_way):
    """A white arrow with an edge of `color`, bowed to its left by `bend` times its length."""
    (x0, y0), (x1, y1) = start, end
    bow_x, bow_y = (x0 + x1) / 2 + (y1 - y0) * bend, (y0 + y1) / 2 - (x1 - x0) * bend
    shaft = f"M{x0:g} {y0:g}Q{bow_x:g} {bow_y:g} {x1:g} {y1:g}"
    parts = []
    for paint, width in ((color, 17), (WHITE, 9)):
        parts.append(line(shaft, paint, width))
        for x, y in (start, end) if is_two_way else (end,):
            heading = math.degrees(math.atan2(y - bow_y, x - bow_x))
            parts.append(group(line("M-8-11L9 0-8 11Z", paint, width - 5, paint), x, y, heading))
    return "".join(parts)


def hand(x, y, color):
    """A pointing hand with its fingertip on the point."""
    outline = ("M-8 4C-8-8 8-8 8 4V26C10 19 21 20 22 29C25 23 35 25 36 34C40 29 49 32 49 41V58C49 76 38 84 22 84"
               "C8 84 1 79-5 70L-22 48C-28 38-16 32-8 46Z")
    return group(line(outline, color, 5, WHITE), x, y, -22, 0.8)


def ripples(x, y, color):
    """Two arcs about the fingertip of a hand on the point, opening up and to the right, away from the tile's face
    and from the hand."""
    opening = math.radians(-50)
    parts = []
    for paint, width in ((color, 13), (WHITE, 7)):
        for radius in (18, 34):
            (x0, y0), (x1, y1) = ((x + radius * math.cos(opening + side), y + radius * math.sin(opening + side))
                                  for side in (-0.9, 0.9))
            parts.append(line(f"M{x0:.1f} {y0:.1f}A{radius} {radius} 0 0 1 {x1:.1f} {y1:.1f}", paint, width))
    return "".join(parts)


def gestures(sketch, place, accent):
    """The sketch's "arrows" and its "hand", which taps where there is a "tap" in place of it; `place` turns one of
    their points into a position."""
    edge = mix(accent, NIGHT, 0.68)
    arrows = "".join(arrow(place(*way["from"]), place(*way["to"]), way.get("bend", 0), edge, way.get("two_way", False))
                     for way in sketch.get("arrows", []))
    if "tap" in sketch:
        return arrows + ripples(*place(*sketch["tap"]), edge) + hand(*place(*sketch["tap"]), edge)
    return arrows + (hand(*place(*sketch["hand"]), edge) if "hand" in sketch else "")


def document(width, height, content):
    """The origin of `content` lies in the middle."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            f"{group(content, width / 2, height / 2)}</svg>\n")
