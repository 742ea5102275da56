"""The few SVG shapes that the map is drawn with. Each answers the text of one element."""

INK = "#3d2e26"


def paint(fill, stroke, width, opacity):
    text = f'fill="{fill or "none"}"'
    if stroke:
        text += f' stroke="{stroke}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"'
    return text + (f' opacity="{opacity:g}"' if opacity < 1 else "")


def path(outline, fill=None, stroke=None, width=3, opacity=1):
    return f'<path d="{outline}" {paint(fill, stroke, width, opacity)}/>'


def through(points, is_closed=True):
    return "M" + " ".join(f"{x:.0f},{y:.0f}" for x, y in points) + ("Z" if is_closed else "")


def polygon(points, fill, stroke=None, width=3, opacity=1):
    return path(through(points), fill, stroke, width, opacity)


def box(left, top, width, height, fill, stroke=None):
    return polygon([(left, top), (left + width, top), (left + width, top + height), (left, top + height)], fill, stroke)


def ellipse(x, y, rx, ry, fill, stroke=None, width=3, opacity=1):
    return f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}" {paint(fill, stroke, width, opacity)}/>'


def group(transform, *parts):
    return f'<g transform="{transform}">{"".join(parts)}</g>'


def document(width, height, parts, pixels_per_unit=100):
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'data-pixels-per-unit="{pixels_per_unit}">')
    return "\n".join([head, *parts, "</svg>", ""])
