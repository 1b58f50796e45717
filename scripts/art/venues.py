"""Draws the postcard of each venue into assets/sprites/Venues, after the landscapes of the 3D view.

A postcard is cropped to anything from 3:1 to 2:3, so whatever matters stands near its middle.
"""

import math
import random
from collections import namedtuple
from pathlib import Path

WIDTH, HEIGHT, HORIZON = 960, 540, 330
FOLDER = Path(__file__).resolve().parents[2] / "assets/sprites/Venues"


def mix(first, second, share):
    channels = [(int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)


def shade(colour):
    return mix(colour, "#101828", 0.22)


def polygon(colour, *points):
    return f'<polygon fill="{colour}" points="{" ".join(f"{x:.0f},{y:.0f}" for x, y in points)}"/>'


def box(colour, x, y, width, height, radius=0):
    return f'<rect fill="{colour}" x="{x:.0f}" y="{y:.0f}" width="{width:.0f}" height="{height:.0f}" rx="{radius}"/>'


def oval(colour, x, y, across, up=None):
    return f'<ellipse fill="{colour}" cx="{x:.0f}" cy="{y:.0f}" rx="{across:.0f}" ry="{up or across:.0f}"/>'


def stroke(colour, width, path):
    return f'<path fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" d="{path}"/>'


def placed(drawing, x, y, scale):
    return f'<g transform="translate({x:.0f} {y:.0f}) scale({scale:.2f})">{drawing}</g>'


# Skylines.

def hills(colour, base, height, dice):
    phase, length = dice.uniform(0, 6), dice.uniform(90, 150)
    crest = [(x, base - height * (0.55 + 0.3 * math.sin(x / length + phase) + 0.15 * math.sin(x / 53 + 2 * phase)))
             for x in range(0, WIDTH + 1, 16)]
    return polygon(colour, (0, HEIGHT), *crest, (WIDTH, HEIGHT))


def peaks(colour, base, height, dice, snow=False):
    drawing = ""
    for x in range(-40, WIDTH + 120, 170):
        x, tall = x + dice.uniform(-50, 50), height * dice.uniform(0.65, 1.3)
        top, foot = (x, base - tall), tall * 1.15
        drawing += polygon(colour, (x - foot, base), top, (x + foot, base))
        drawing += polygon(mix(colour, "#101828", 0.1), (x + foot * 0.2, base), top, (x + foot, base))
        if snow:
            cap = tall * 0.3
            drawing += polygon("#f4f8fc", (x - cap * 1.15, top[1] + cap), top, (x + cap * 1.15, top[1] + cap),
                               (x + cap * 0.3, top[1] + cap * 0.75), (x - cap * 0.2, top[1] + cap * 1.1))
    return drawing + box(colour, 0, base - 1, WIDTH, HEIGHT)


def snowy_peaks(colour, base, height, dice):
    return peaks(colour, base, height, dice, snow=height > 100)


def mesas(colour, base, height, dice):
    drawing = ""
    for x in range(40, WIDTH + 120, 280):
        x, tall, half = x + dice.uniform(-70, 70), height * dice.uniform(0.6, 1), dice.uniform(40, 100)
        for tone, left in ((colour, -1), (mix(colour, "#101828", 0.1), 0.5)):
            drawing += polygon(tone, (x + left * (half + 70), base), (x + left * (half + 12), base - tall * 0.45),
                               (x + left * half, base - tall), (x + half, base - tall),
                               (x + half + 12, base - tall * 0.45), (x + half + 70, base))
    return drawing + box(colour, 0, base - 1, WIDTH, HEIGHT)


def towers(colour, base, height, dice):
    drawing, x = "", -10
    while x < WIDTH:
        wide, tall = dice.uniform(36, 64), height * dice.uniform(0.35, 1.2)
        drawing += box(colour, x, base - tall, wide, HEIGHT)
        drawing += "".join(box(mix(colour, "#ffe6a0", 0.7), x + 8, y, wide - 16, 3)
                           for y in range(round(base - tall) + 10, base - 6, 14) if dice.random() < 0.45)
        x += wide + dice.uniform(-4, 10)
    return drawing


# Trees and landmarks stand on (0, 0).

def conifer(colour):
    return "".join(polygon(colour, (-w, y), (0, y - 44), (w, y)) + polygon(shade(colour), (0, y), (0, y - 44), (w, y))
                   for w, y in ((26, 0), (20, -22), (14, -42)))


def broadleaf(colour):
    return box("#5c4634", -3, -26, 6, 26) + oval(shade(colour), 8, -38, 22) + oval(colour, -4, -46, 24)


def cypress(colour):
    return oval(shade(colour), 0, -42, 11, 44) + oval(colour, -3, -44, 7, 40)


def flat_top(colour):
    return stroke("#5c4634", 4, "M0 0V-24l-14-20M0-24l14-20") + oval(shade(colour), 4, -46, 38, 8) + \
        oval(colour, -2, -52, 30, 8)


def palm(colour):
    fronds = "".join(f"M8-66q{x / 2} {y - 16} {x} {y}" for x, y in ((-32, 10), (32, 10), (-24, -12), (24, -12)))
    return stroke("#7a5c3c", 5, "M0 0Q-2-40 8-66") + stroke(colour, 7, fronds)


def cactus(colour):
    return stroke(colour, 11, "M0-4V-60M0-22h-17v-20M0-30h17v-20")


def castle():
    def turret(x, tall):
        return box("#cfc6b4", x - 14, -tall, 28, tall) + box("#aaa292", x + 4, -tall, 10, tall) + \
            polygon("#565e6e", (x - 19, -tall), (x, -tall - 40), (x + 19, -tall)) + box("#3c4250", x - 5, 14 - tall, 6, 14, 3)
    return turret(0, 104) + box("#ddd4c2", -52, -50, 104, 50) + box("#3c4250", -9, -28, 18, 28) + \
        turret(-54, 70) + turret(54, 70)


def pagoda():
    return stroke("#e0b040", 3, "M0-130v-26") + "".join(
        box("#c8402f", -w, y - 26, 2 * w, 26) +
        polygon("#3c4858", (-w - 24, y - 28), (-w - 12, y - 20), (w + 12, y - 20), (w + 24, y - 28), (0, y - 42))
        for w, y in ((32, 0), (26, -32), (20, -64), (14, -96)))


def lighthouse():
    bands = "".join(polygon("#d8382f" if i % 2 else "#f6f2e8", (-20 + 2 * i, -24 * i), (20 - 2 * i, -24 * i),
                            (18 - 2 * i, -24 * i - 24), (2 * i - 18, -24 * i - 24)) for i in range(5))
    return bands + box("#ffe08a", -8, -138, 16, 16) + box("#3c4250", -15, -124, 30, 5) + \
        polygon("#d8382f", (-13, -138), (0, -152), (13, -138))


def wind_farm():
    turbine = stroke("#f4f6f8", 4, "M0 0V-100M0-100l8-46M0-100l36 30M0-100l-44 16")
    return placed(turbine, -80, 0, 0.7) + turbine + placed(turbine, 84, 0, 0.8)


def bell_tower():
    return box("#ecd09a", -70, -40, 130, 40) + polygon("#b8562f", (-78, -40), (-60, -60), (50, -60), (68, -40)) + \
        box("#e0ac74", -16, -124, 32, 124) + box("#5c4030", -6, -112, 12, 22, 6) + \
        polygon("#b8562f", (-21, -124), (0, -158), (21, -124))


def domed_church():
    def dome(x, tall, size):
        return box("#f2ece0", x - size * 0.8, -tall, size * 1.6, tall) + oval("#3c84b4", x, -tall - size * 0.6, size) + \
            polygon("#3c84b4", (x - size * 0.7, -tall - size * 1.3), (x, -tall - size * 2.5), (x + size * 0.7, -tall - size * 1.3))
    return dome(-44, 64, 14) + dome(44, 64, 14) + dome(0, 88, 24) + box("#c8a050", -60, -40, 120, 40) + \
        box("#5c4030", -8, -26, 16, 26)


def big_wheel():
    rim = [(72 * math.cos(i * math.pi / 6), -84 + 72 * math.sin(i * math.pi / 6)) for i in range(12)]
    spokes = "".join(f"M0-84L{x:.0f} {y:.0f}" for x, y in rim)
    return stroke("#e8ecf4", 2, spokes + "M-72-84a72 72 0 0 0 144 0a72 72 0 0 0-144 0") + \
        stroke("#e8ecf4", 5, "M-28 0L0-84L28 0") + "".join(oval("#f06c8c", x, y, 6) for x, y in rim)


def water_tower():
    return stroke("#6c5c50", 4, "M-26 0l10-70M26 0l-10-70M-23-16L19-52M23-16L-19-52") + \
        box("#dcdcd4", -28, -112, 56, 44, 4) + polygon("#8c949c", (-33, -112), (0, -132), (33, -112))


def spire():
    return polygon("#dce4f0", (-26, 0), (-8, -130), (0, -190), (8, -130), (26, 0)) + \
        polygon("#a4b4cc", (0, 0), (0, -190), (8, -130), (26, 0)) + oval("#ffd878", 0, -124, 18, 7)


Sky = namedtuple("Sky", "top horizon sun")
DAY = Sky("#4f93d2", "#d2e6f2", "#fff6d8")
MIST = Sky("#7ea4bc", "#e0e8e0", "#f8f8ec")
GOLDEN = Sky("#6c94c4", "#f8dcac", "#fff0c0")
SUNSET = Sky("#584c94", "#ffac68", "#ffe8b0")
NIGHT = Sky("#0c1434", "#3c4480", "#eef0f8")

Venue = namedtuple("Venue", "sky skyline rock ground water landmark trees")
VENUES = {
    "Valdrenne": Venue(MIST, hills, "#2f6448", "#6aa452", None, castle, [(conifer, "#2a6444")]),
    "Yunhai": Venue(MIST, peaks, "#4d8068", "#84b55c", "#6cbcb4", pagoda, [(broadleaf, "#3f8a4c"), (broadleaf, "#f0b4c4")]),
    "KestrelBay": Venue(DAY, snowy_peaks, "#5c6c84", "#8fa654", "#3c84b8", lighthouse, [(broadleaf, "#d2542c"), (broadleaf, "#e8a832"), (conifer, "#2b5f48")]),
    "Aldermoor": Venue(MIST, hills, "#7ca456", "#74ac58", None, wind_farm, [(broadleaf, "#3c7a3c")]),
    "CostaBrumaCliffs": Venue(DAY, hills, "#b9875a", "#b9b268", "#2c94c0", lighthouse, [(flat_top, "#437a3e")]),
    "Castelvento": Venue(GOLDEN, hills, "#8c9c4c", "#a8b45a", None, bell_tower, [(cypress, "#2c5c38")]),
    "Kaapvlei": Venue(GOLDEN, mesas, "#8c6c58", "#c9b064", None, water_tower, [(flat_top, "#5c8238")]),
    "Falkenried": Venue(DAY, snowy_peaks, "#5c6c7c", "#6cac52", None, castle, [(conifer, "#22583c")]),
    "RedMesa": Venue(DAY, mesas, "#b05234", "#dca068", None, water_tower, [(cactus, "#4f8a4c")]),
    "AlSarab": Venue(NIGHT, hills, "#54486c", "#84705c", "#24487c", spire, [(palm, "#387c4c")]),
    "PortoArara": Venue(DAY, peaks, "#2c7848", "#58ac48", "#34b4bc", bell_tower, [(palm, "#3c9c3c"), (broadleaf, "#23783c")]),
    "Zimnegorsk": Venue(GOLDEN, hills, "#9cacc8", "#e4ecf4", None, domed_church, [(conifer, "#4c7c74")]),
    "LanternQuay": Venue(NIGHT, towers, "#2c3868", "#28504c", "#1c3470", big_wheel, [(palm, "#2c7c54")]),
    "WattleCreek": Venue(DAY, hills, "#7c9468", "#c8bc74", "#2ca4cc", big_wheel, [(flat_top, "#648c64"), (broadleaf, "#e8cc3c")]),
    "Kirisawa": Venue(DAY, snowy_peaks, "#607494", "#7cae60", None, pagoda, [(broadleaf, "#f6bcd0"), (conifer, "#2c6448")]),
    "MarsaNoor": Venue(SUNSET, towers, "#7c5480", "#dcac74", None, spire, [(palm, "#4c7c40")]),
}


def draw(name, venue):
    dice, sky = random.Random(name), venue.sky
    layers = [f'<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{sky.top}"/>'
              f'<stop offset="0.6" stop-color="{sky.horizon}"/></linearGradient>',
              box("url(#sky)", 0, 0, WIDTH, HEIGHT), oval(sky.sun, dice.choice((340, 640)), 128, 30)]
    if sky is NIGHT:
        layers += [oval("#c8d0f0", dice.uniform(0, WIDTH), dice.uniform(0, 200), 1) for _ in range(50)]
    else:
        layers += [box(mix(sky.horizon, "#ffffff", 0.4), x + dice.uniform(-60, 60), dice.uniform(40, 150), 130, 14, 7)
                   for x in range(40, WIDTH, 240)]
    layers += [venue.skyline(mix(venue.rock, sky.horizon, 0.5), HORIZON, 160, dice),
               venue.skyline(mix(venue.rock, sky.horizon, 0.15), HORIZON, 84, dice),
               box(venue.water or shade(venue.ground), 0, HORIZON, WIDTH, HEIGHT),
               hills(venue.ground, HORIZON + 76, 36, dice),
               placed(venue.landmark(), WIDTH / 2 + 24, HORIZON + 72, 1.25),
               hills(mix(venue.ground, "#101828", 0.1), HEIGHT - 40, 60, dice)]
    spots = [(dice.uniform(0, WIDTH), dice.uniform(HORIZON + 72, HEIGHT + 20)) for _ in range(34)]
    for x, y in sorted(spots, key=lambda spot: spot[1]):
        tree, colour = dice.choice(venue.trees)
        if abs(x - WIDTH / 2 - 24) > 130:
            layers.append(placed(tree(colour), x, y, (y - HORIZON + 20) / 150))
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {WIDTH} {HEIGHT}">{"".join(layers)}</svg>\n'


def make():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for venue_name, venue_style in VENUES.items():
        (FOLDER / f"{venue_name}.svg").write_text(draw(venue_name, venue_style))
