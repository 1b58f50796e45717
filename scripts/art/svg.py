"""The little SVG and geometry that the sprites need. Qt draws SVG Tiny, so shapes are trimmed here and not by clip paths."""

import math
import re
from pathlib import Path
from xml.sax.saxutils import escape

SPRITES = Path(__file__).resolve().parents[2] / "assets" / "sprites"
WHITE, BLACK, INK = "#ffffff", "#000000", "#1b1b1f"


def number(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(name, content="", **attributes):
    listed = "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{listed}>{content}</{name}>" if content else f"<{name}{listed}/>"


def save(name, view_box, *shapes):
    file = SPRITES / f"{name}.svg"
    file.parent.mkdir(parents=True, exist_ok=True)
    body = "\n".join(shape for shape in shapes if shape)
    file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view_box}">\n{body}\n</svg>\n', encoding="utf-8")


# Shapes


def fill(path, colour=WHITE, opacity=None):
    return element("path", d=path, fill=colour, fill_opacity=opacity)


def holed(path, colour=WHITE):
    """A shape whose inner outlines are holes."""
    return element("path", d=path, fill=colour, fill_rule="evenodd")


def line(path, colour=WHITE, width=2, opacity=None, cap="round"):
    return element("path", d=path, fill="none", stroke=colour, stroke_width=width, stroke_opacity=opacity,
                   stroke_linecap=cap, stroke_linejoin="round")


def oval(x, y, rx, ry, colour=WHITE, opacity=None):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=colour, fill_opacity=opacity)


def disc(x, y, radius, colour=WHITE, opacity=None):
    return oval(x, y, radius, radius, colour, opacity)


def ring(x, y, radius, colour=WHITE, width=2, opacity=None):
    return element("circle", cx=x, cy=y, r=radius, fill="none", stroke=colour, stroke_width=width, stroke_opacity=opacity)


def box(x, y, width, height, colour=WHITE, radius=None, opacity=None):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=colour, fill_opacity=opacity)


def group(*shapes, x=0, y=0, scale=1, turn=0):
    steps = [f"translate({number(x)} {number(y)})" * bool(x or y), f"rotate({number(turn)})" * bool(turn),
             f"scale({number(scale)})" * (scale != 1)]
    return element("g", "".join(shapes), transform=" ".join(filter(None, steps)) or None)


def both_sides(*shapes):
    """The shapes and their mirror image about x = 0."""
    return "".join(shapes) + element("g", "".join(shapes), transform="scale(-1 1)")


def around(count, *shapes):
    return "".join(group(*shapes, turn=360 * step / count) for step in range(count))


def text(words, x, y, size, colour=WHITE, weight=800, italic=False, room=None, anchor="middle", family="Inter", **more):
    """One line, centred on `y` and shrunk to fit `room`. It is set at a fixed size, as Qt rounds small ones."""
    if room:
        size = min(size, room / text_width(words))
    set_size = 100
    drop = 50 if family != "Inter" else 36
    return element("g", element("text", escape(words), y=drop, font_family=family, font_size=set_size, font_weight=weight,
                                font_style="italic" if italic else None, text_anchor=anchor, fill=colour, **more),
                   transform=f"translate({number(x)} {number(y)}) scale({size / set_size:.4g})")


def text_width(words):
    """A generous guess, in ems."""
    return sum(0.3 if c in "iIljft '" else 0.98 if c in "mwMW" else 0.73 if c.isupper() else 0.61 for c in words)


def glyph(name, x, y, size, colour=WHITE):
    """A Material icon, centred."""
    return text(name, x, y, size, colour, weight=400, family="Material Icons")


# Colours


def channels(colour):
    return [int(colour[at:at + 2], 16) for at in (1, 3, 5)]


def mix(first, second, share):
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in zip(channels(first), channels(second)))


def brightness(colour):
    red, green, blue = channels(colour)
    return (.299 * red + .587 * green + .114 * blue) / 255


def tinted(shapes, tint):
    """Multiplies every colour by `tint`, as the game does."""
    return re.sub(r"#[0-9a-f]{6}",
                  lambda found: "#" + "".join(f"{a * b // 255:02x}" for a, b in zip(channels(found[0]), channels(tint))), shapes)


# Paths, written with absolute M, L, Q, C and Z only


def segments(path):
    for command, numbers in re.findall(r"([MLQC])([^MLQCZ]*)", path):
        values = [float(value) for value in re.findall(r"-?[\d.]+", numbers)]
        points = list(zip(values[::2], values[1::2]))
        size = {"M": 1, "L": 1, "Q": 2, "C": 3}[command]
        yield from (points[at:at + size] for at in range(0, len(points), size))


def spell(points):
    return " ".join(f"{number(float(x))} {number(float(y))}" for x, y in points)


def polygon(points):
    return f"M{spell(points)}Z"


def symmetric(half):
    """Closes the right half of an outline, which starts and ends on x = 0, with its mirror image."""
    pieces = list(segments(half))
    back = []
    for before, piece in zip(pieces, pieces[1:]):
        points = [(-x, y) for x, y in reversed([before[-1], *piece[:-1]])]
        back.append("LQC"[len(points) - 1] + spell(points))
    return half + "".join(reversed(back)) + "Z"


def polar(radius, degrees, x=0, y=0):
    """Clockwise from the top."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner=None, tips=5, turn=0):
    radii = [outer, inner or outer * 0.4] * tips
    return polygon(polar(radius, turn + 180 * step / tips, x, y) for step, radius in enumerate(radii))


def regular(sides, radius, turn=0, x=0, y=0):
    return polygon(polar(radius, turn + 360 * step / sides, x, y) for step in range(sides))


def circle(x, y, radius):
    return regular(72, radius, 0, x, y)


def rectangle(x, y, width, height):
    return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])


def cog(teeth, outer, inner):
    pitch = 360 / teeth
    corners = [(inner, -0.32), (outer, -0.18), (outer, 0.18), (inner, 0.32)]
    return polygon(polar(radius, pitch * (tooth + share)) for tooth in range(teeth) for radius, share in corners)


def flatten(path, step=1):
    """Points about `step` apart all round one closed outline."""
    pieces = list(segments(path))
    points = []
    for before, piece in zip(pieces, pieces[1:] + pieces[:1]):
        controls = [before[-1], *piece]
        count = max(1, round(sum(map(math.dist, controls, controls[1:])) / step))
        for at in range(count):
            level, t = controls, at / count
            while len(level) > 1:
                level = [(ax + (bx - ax) * t, ay + (by - ay) * t) for (ax, ay), (bx, by) in zip(level, level[1:])]
            points.append(level[0])
    return points


def simplify(points, tolerance=0.06):
    (ax, ay), (bx, by) = points[0], points[-1]
    length = math.dist(points[0], points[-1])
    offsets = [abs((x - ax) * (by - ay) - (y - ay) * (bx - ax)) / length if length else math.dist((x, y), points[0])
               for x, y in points]
    worst = offsets.index(max(offsets))
    if offsets[worst] <= tolerance:
        return [points[0], points[-1]]
    return simplify(points[:worst + 1], tolerance)[:-1] + simplify(points[worst:], tolerance)


class Silhouette:
    """An outline that no vertical line enters twice, to which other shapes can be trimmed."""

    def __init__(self, path):
        self.path = path
        points = simplify(flatten(path), 0.02)
        self.edges = [(a, b) for a, b in zip(points, points[1:] + points[:1]) if a[0] != b[0]]
        self.left = min(x for x, _ in points) + 1e-3
        self.right = max(x for x, _ in points) - 1e-3

    def span(self, x):
        heights = [ay + (by - ay) * (x - ax) / (bx - ax) for (ax, ay), (bx, by) in self.edges if min(ax, bx) <= x <= max(ax, bx)]
        return min(heights), max(heights)

    def press_in(self, point):
        x = min(max(point[0], self.left), self.right)
        top, bottom = self.span(x)
        return x, min(max(point[1], top), bottom)

    def trim(self, *outlines):
        """What lies inside of each outline, as one path."""
        return "".join(polygon(simplify([self.press_in(point) for point in flatten(outline, 0.5)])) for outline in outlines)
