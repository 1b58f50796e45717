"""Each sponsor's logo, its square mark and the decal that goes on a car."""

import csv

from svg import *

# How the name is set: weight, italic and case.
LETTERINGS = {"bold": (800, False, str), "caps": (900, False, str.upper), "fast": (900, True, str.upper),
              "soft": (700, False, str.lower), "fine": (400, False, str.upper), "script": (600, True, str)}
FRAMES = {"none": "", "disc": circle(0, 0, 50), "hex": regular(6, 54), "gem": regular(4, 58),
          "tile": symmetric("M0 -46 C40 -46 46 -40 46 0 C46 40 40 46 0 46"), "burst": star(0, 0, 55, 44, 12),
          "shield": symmetric("M0 -52 L44 -40 L44 6 C44 30 22 46 0 54")}

SPONSORS = {  # Id: symbol, frame, lettering, plate, colour of the mark.
    1: ("wb_sunny", "none", "fast", "#d9480f", "#ffe066"), 2: ("castle", "shield", "fine", "#14284b", "#d9b45b"),
    3: ("track_changes", "none", "fine", "#f3efe4", "#7a5a1c"), 4: ("rocket_launch", "none", "fast", "#1b2a6b", "#7cc4ff"),
    5: ("cell_tower", "disc", "soft", "#6a2bd1", "#ffd43b"), 6: ("sms", "none", "soft", "#ffe14d", "#0b7a75"),
    8: ("hardware", "hex", "caps", "#23262d", "#ff7a1a"), 9: ("bubble_chart", "burst", "script", "#e6357a", "#ffffff"),
    10: ("send", "none", "fast", "#0c5c4c", "#ffc93c"), 11: ("watch", "none", "fine", "#101014", "#d9c08a"),
    12: ("hub", "none", "caps", "#f0f4fa", "#2457e6"), 13: ("account_balance", "none", "script", "#4a1424", "#f0d9a8"),
    14: ("blur_on", "none", "soft", "#161a3a", "#4de1d0"), 15: ("waves", "disc", "soft", "#0a84c6", "#ffffff"),
    16: ("savings", "none", "bold", "#ffd9df", "#c2255c"), 17: ("security", "none", "bold", "#1d5f8a", "#a5f0d0"),
    18: ("lightbulb", "tile", "bold", "#262a33", "#ffe14d"), 19: ("cookie", "none", "fast", "#f59f00", "#5c2a06"),
    20: ("checkroom", "none", "script", "#e9e2d4", "#3d5a40"), 21: ("flight_takeoff", "none", "script", "#f4f8fb", "#0b8f6a"),
    22: ("diamond", "none", "fine", "#2c1238", "#f3c6e8"), 23: ("egg_alt", "burst", "soft", "#69b72e", "#fff6c9"),
    24: ("memory", "gem", "caps", "#0e1116", "#9aa7ff"), 25: ("graphic_eq", "none", "caps", "#b3122b", "#ffffff"),
    26: ("developer_board", "none", "fast", "#e8edf2", "#e8590c"), 27: ("beach_access", "disc", "script", "#0aa5a8", "#fff0c2"),
    28: ("bedtime", "none", "soft", "#2b2f77", "#ffd97a"), 29: ("local_cafe", "tile", "bold", "#4a2c1c", "#f2c894"),
    30: ("tire_repair", "none", "fast", "#ffd000", "#16161a"), 31: ("anchor", "shield", "fine", "#0b3954", "#ffffff"),
    32: ("camera", "none", "bold", "#17171c", "#ff4d8d"), 33: ("all_inclusive", "none", "soft", "#f6f1ff", "#7438d6"),
    34: ("flight", "gem", "fast", "#3aa0ee", "#ffffff"), 35: ("history_edu", "none", "fine", "#173b2c", "#e3cf94"),
    36: ("bolt", "hex", "fast", "#11151f", "#b6f23a"), 37: ("cloud", "none", "bold", "#e3f3ff", "#1c7ed6"),
    38: ("auto_graph", "tile", "soft", "#0f766e", "#fde68a"), 39: ("local_drink", "burst", "fast", "#ff7a00", "#ffffff"),
    40: ("bakery_dining", "disc", "script", "#fbe9cf", "#a63d20"), 41: ("ac_unit", "none", "fast", "#0b4fa8", "#a8f0ff"),
    42: ("umbrella", "disc", "bold", "#d6336c", "#ffffff"), 43: ("code", "hex", "bold", "#2a2f3d", "#ff9f43"),
    44: ("donut_large", "none", "caps", "#1a1a1e", "#f03e3e"), 45: ("power", "disc", "caps", "#f5f5f5", "#c81e3c"),
    46: ("local_shipping", "none", "caps", "#34495e", "#ffb020"), 47: ("wb_twilight", "none", "bold", "#5a2a82", "#ffb84d"),
    48: ("medication", "tile", "bold", "#effaf3", "#15925a"), 49: ("air", "none", "fine", "#27667b", "#d6f5ff"),
    50: ("settings_input_antenna", "none", "bold", "#b5179e", "#ffffff"), 51: ("storage", "gem", "soft", "#0d2b45", "#48cae4"),
    52: ("toll", "none", "bold", "#2f9e44", "#fff3bf"), 53: ("chair", "none", "soft", "#ecd9b8", "#2f5d3a"),
    54: ("dry_cleaning", "shield", "caps", "#27406e", "#f0a04b"), 55: ("sailing", "burst", "bold", "#1864ab", "#ffe066"),
    56: ("cable", "none", "script", "#1a1033", "#ff7ad9"), 57: ("toys", "disc", "bold", "#e03131", "#ffe14d"),
    58: ("visibility", "none", "fine", "#eef2f4", "#0c8599"), 59: ("local_fire_department", "none", "bold", "#123c8c", "#ff9d3c"),
    60: ("eco", "disc", "script", "#f7ec4a", "#2b8a3e"), 61: ("flare", "none", "fine", "#20123a", "#ffd166"),
    62: ("science", "hex", "bold", "#59616e", "#9ff0e0"), 63: ("precision_manufacturing", "hex", "caps", "#f2b705", "#1b1b1f"),
}


def read_names():
    with open(SPRITES.parent / "text" / "cars.csv", newline="", encoding="utf-8") as table:
        return {int(row[0].split(".")[-1]): row[1] for row in csv.reader(table) if row and row[0].startswith("Sponsor.Name.")}


def decal_words(name):
    """The leading words of a name that fit on a decal, never ending on a joining sign."""
    words = name.split()
    while len(words) > 1 and (len(" ".join(words)) > 14 or words[-1] == "&"):
        words.pop()
    return " ".join(words)


def mark(symbol, frame, plate, colour):
    """Within -55..55."""
    if frame == "none":
        return glyph(symbol, 0, 0, 104, colour)
    return fill(FRAMES[frame], colour) + glyph(symbol, 0, 0, 62, plate)


def make():
    names = read_names()
    for sponsor, (symbol, frame, lettering, plate, colour) in SPONSORS.items():
        weight, italic, case = LETTERINGS[lettering]
        name = case(names[sponsor])
        ink = WHITE if brightness(plate) < .62 else INK
        drawn = mark(symbol, frame, plate, colour)
        stem = f"Logos/Sponsor{sponsor}"
        save(stem, "0 0 200 100", box(0, 0, 200, 100, WHITE, 12, .18), box(1, 1, 198, 98, plate, 11), group(drawn, x=100, y=34, scale=.44),
             text(name, 100, 76, 25, ink, weight, italic, room=176))
        save(stem + "Mark", "0 0 100 100", box(0, 0, 100, 100, WHITE, 22, .18), box(1.5, 1.5, 97, 97, plate, 21), group(drawn, x=50, y=50, scale=.68))
        # A decal has room for about fourteen letters, so a long name keeps its leading words, and is edged so
        # that it reads on any paint.
        word = decal_words(name)
        lettered = dict(x=100, y=25, size=40, weight=max(weight, 700), italic=italic, room=186)
        save(stem + "Small", "0 0 200 50", text(word, colour=INK, stroke=INK, stroke_width=14, stroke_linejoin="round", **lettered), text(word, **lettered))
