"""Parts, upgrades, traits, tyres, the media and the application's own icon."""

from svg import *

SQUARE = "-50 -50 100 100"
PICTURE = "-100 -75 200 150"
LIGHT, STEEL, DARK, CARBON, ACCENT, RED = "#dfe4ee", "#98a2b8", "#566078", "#39425a", "#fcbf0f", "#e5484d"


def coil(left, right, top, turns, pitch, colour, width):
    return line("".join(f"M{left} {top + turn * pitch + pitch / 2} L{right} {top + turn * pitch}" for turn in range(turns)), colour, width)


def gear(x, y, teeth, radius, colour, turn=0):
    face = mix(colour, BLACK, .25)
    return group(fill(cog(teeth, radius, radius - 9), colour), disc(0, 0, radius - 15, face), around(5, disc(0, -radius * .42, radius * .11, "#1b2130")),
                 disc(0, 0, radius * .22, colour), fill(regular(6, radius * .12), "#1b2130"), x=x, y=y, turn=turn)


PART_ICONS = {
    "Brakes": holed(circle(-3, 3, 38) + circle(-3, 3, 10) + "".join(circle(*polar(24, turn, -3, 3), 4) for turn in range(0, 360, 60)))
    + line("M6 -42 Q36 -36 42 -6", WHITE, 11),
    "Engine": holed("M-30 -18 L-10 -18 L-10 -26 L-20 -26 L-20 -34 L18 -34 L18 -26 L6 -26 L6 -18 L22 -18 L30 -6 L36 -6 L36 -14 L47 -14 L47 28 L36 28 L36 20 L30 20 L22 34 L-12 34 L-22 22 L-30 22 L-30 7 L-39 7 L-39 20 L-47 20 L-47 -16 L-39 -16 L-39 -2 L-30 -2Z"
                    "M4 -10 L-12 10 L-2 10 L-5 26 L13 4 L2 4Z"),
    "Suspension": group(ring(0, -44, 7, WHITE, 6), ring(0, 44, 7, WHITE, 6), line("M-17 -30 L17 -30 M-17 30 L17 30 M0 -36 L0 -30 M0 30 L0 36", WHITE, 7),
                        coil(-19, 19, -21, 3, 16, WHITE, 7), turn=40),
    "Gearbox": group(holed(cog(9, 34, 25) + circle(0, 0, 11)), x=-13, y=13) + group(holed(cog(7, 22, 14) + circle(0, 0, 6)), x=26, y=-26, turn=18),
    "RearWing": both_sides(box(37, -34, 10, 48, WHITE, 3), fill("M8 -2 L16 -2 L12 32 L5 32Z")) + box(-38, -28, 76, 11) + box(-38, -12, 76, 11) + box(-24, 28, 48, 8),
    "FrontWing": fill(symmetric("M0 -38 L12 -38 L7 18 L0 22")) + fill(symmetric("M0 25 L42 23 L42 33 L0 35")) + both_sides(box(41, -4, 8, 38, WHITE, 3), fill("M12 12 L42 2 L42 17 L11 20Z")),
}

PART_PICTURES = {
    "Brakes": [disc(-2, 4, 64, DARK), disc(-6, 2, 64, STEEL), group(fill("M0 0 L-45 -45 Q-22 -66 6 -64Z", LIGHT, .55), fill("M0 0 L45 45 Q22 66 -6 64Z", LIGHT, .4),
               around(12, *(disc(*polar(radius, turn), 2.4, CARBON) for radius, turn in [(40, 0), (48, 7), (56, 14)])),
               disc(0, 0, 31, CARBON), disc(0, 0, 24, DARK), around(5, disc(0, -16, 3.4, LIGHT)), disc(0, 0, 8, "#1b2130"), x=-6, y=2),
               line("M14 -52 Q50 -38 52 4", "#a82a30", 31), line("M13 -54 Q49 -40 51 1", RED, 27), line("M22 -48 Q42 -36 47 -12", WHITE, 4, .8)],
    "Engine": [both_sides(line("M52 -6 C84 0 82 30 72 56", "#b9803f", 9), line("M46 6 C68 14 66 36 62 58", "#d9a05b", 8),
                          group(box(-21, -58, 42, 62, STEEL, 3), *(box(-24, y, 48, 3.5, DARK) for y in (-38, -29, -20)), box(-25, -68, 50, 22, RED, 6),
                                box(-17, -62, 34, 4, WHITE, 2, .6), x=10, y=8, turn=42)),
               box(-17, -58, 34, 40, CARBON, 6), box(-24, -68, 48, 15, LIGHT, 6), fill(symmetric("M0 -20 L24 -20 L42 14 L38 50 L24 66 L0 66"), DARK),
               line("M0 -14 L26 14 L14 48 L-14 48 L-26 14Z", "#1b2130", 4), disc(0, 38, 18, LIGHT), disc(0, 38, 11, CARBON), disc(0, 38, 4, ACCENT),
               both_sides(disc(19, 13, 9, STEEL), disc(19, 13, 3, CARBON)), disc(0, -6, 8, STEEL), disc(0, -6, 3, CARBON)],
    "Suspension": [group(coil(22, -22, -40, 5, 16, "#a87c00", 7), box(-5, -70, 10, 80, LIGHT), box(-13, -8, 26, 76, DARK, 4), box(-9, -8, 6, 72, STEEL),
                         ring(0, -78, 9, STEEL, 7), ring(0, 78, 9, STEEL, 7), coil(-23, 23, -48, 6, 16, ACCENT, 8),
                         box(-28, -60, 56, 10, LIGHT, 4), box(-28, 44, 56, 10, LIGHT, 4), box(16, 56, 26, 14, RED, 5), turn=54)],
    "Gearbox": [gear(-32, 12, 14, 56, STEEL), gear(45, -32, 10, 39, ACCENT, 6), gear(46, 40, 8, 31, LIGHT, 16)],
    "RearWing": [fill("M46 -62 L88 -66 L86 8 L56 18Z", DARK), line("M-16 -2 L-8 56 M22 -8 L20 50", CARBON, 9), fill("M-44 58 L44 44 L60 52 L-28 68Z", DARK),
                 fill("M-68 -12 L58 -28 C66 -16 74 -12 82 -10 L-40 12 C-54 8 -62 0 -68 -12Z", STEEL),
                 fill("M-76 -44 L50 -58 C52 -46 54 -40 60 -34 L-64 -18Z", LIGHT), fill("M-76 -44 L50 -58 L52 -50 L-73 -36Z", ACCENT),
                 fill("M-90 -50 L-44 -46 Q-38 -45 -38 -38 L-40 30 L-70 40 C-74 16 -88 4 -90 -14Z", RED), line("M-80 -34 L-54 -32 M-79 -24 L-54 -22", WHITE, 3, .7)],
    "FrontWing": [both_sides(fill("M0 36 C30 38 60 34 88 26 L88 42 C60 52 30 56 0 54Z", STEEL), fill("M12 22 C40 22 62 16 88 6 L88 22 C60 30 36 34 12 33Z", LIGHT),
                             fill("M14 8 C40 6 62 -2 88 -14 L88 2 C62 12 40 18 14 19Z", ACCENT), fill("M86 -24 L96 -28 L96 44 L86 50Z", RED),
                             line("M20 -46 L60 -54 M20 -26 L60 -50", CARBON, 5)),
                  fill(symmetric("M0 -62 L24 -62 C22 -20 18 20 11 42 Q8 48 0 48"), RED), fill("M0 -62 L24 -62 C22 -20 18 20 11 42 Q8 48 0 48Z", BLACK, .16),
                  fill(symmetric("M0 -62 L5 -62 L2.5 34 L0 34"), WHITE, .85)],
}

UPGRADES = {"Factory": "factory", "Business": "business_center", "Drivers": "sports_motorsports"}

GOOD, BAD, NEUTRAL = "#54965a", "#b24848", "#5470a8"
TRAITS = [  # In the order of their ids, from 1.
    ("sentiment_very_satisfied", GOOD), ("sentiment_very_dissatisfied", BAD), ("balance", BAD), ("payments", BAD),
    ("scuba_diving", BAD), ("trending_down", BAD), ("build", BAD), ("group_remove", BAD),
    ("beach_access", NEUTRAL), ("emoji_events", GOOD), ("trending_up", GOOD), ("local_fire_department", GOOD),
    ("photo_camera", GOOD), ("newspaper", BAD), ("school", NEUTRAL), ("swap_horiz", NEUTRAL),
]
MEDIA = [("gavel", "#24407e"), ("live_tv", "#d6336c"), ("newspaper", "#566078"), ("radio", "#e8790c"), ("apartment", "#1c8f7a")]
COMPOUNDS = [("US", "#ac529f"), ("SS", "#ea5548"), ("S", "#ead641"), ("M", "#cbcbcb"), ("H", "#ee6638"), ("I", "#86ce47"), ("W", "#4e93d0")]
GROOVES = {"I": 9, "W": 14}


def wheel(colour):
    return (disc(0, 0, 48, "#14171f") + ring(0, 0, 47.5, DARK, 1.2) + around(2, line("M-31 -23 Q0 -54 31 -23", colour, 5)) + disc(0, 0, 28, "#07080c")
            + around(8, fill("M-2 -6 L-3 -26 L3 -26 L2 -6Z", DARK)) + ring(0, 0, 27, STEEL, 2.5) + disc(0, 0, 8, DARK) + disc(0, 0, 4, colour))


def tread(letters, colour):
    barrel = "M-16 -46 L16 -46 L16 46 L-16 46 C-56 46 -56 -46 -16 -46Z"
    count = GROOVES.get(letters, 0)
    places = [polar(1, 196 + 148 * at / (count - 1)) for at in range(count)]
    grooves = "".join(f"M{x * 29 - 14:.1f} {y * 45:.1f} L{x * 29 - 1:.1f} {y * 43 + 4:.1f} L{x * 29 + 13:.1f} {y * 45:.1f}" for x, y in places)
    return [fill(barrel, "#2b303d"), line(barrel, DARK, 1.2), line(grooves, "#0b0d12", 2.2) * bool(count),
            element("g", wheel(colour), transform="translate(16 0) scale(.64 .96)")]


def make():
    for part, shapes in PART_ICONS.items():
        save(f"Symbols/PartIcon{part}", SQUARE, shapes)
        save(f"Pictures/Part{part}", PICTURE, *PART_PICTURES[part])
    for name, symbol in UPGRADES.items():
        save(f"Pictures/Upgrade{name}", SQUARE, glyph(symbol, 0, 0, 96))
    for index, (symbol, colour) in enumerate(TRAITS):
        save(f"Icons/Trait{index + 1}", SQUARE, disc(0, 0, 48, mix(colour, WHITE, .3)), disc(0, 0, 44, colour), glyph(symbol, 0, 0, 58))
    for index, (symbol, colour) in enumerate(MEDIA):
        save(f"Icons/Media{index + 1}", SQUARE, disc(0, 0, 50, colour), glyph(symbol, 0, 0, 58))
    for index, (letters, colour) in enumerate(COMPOUNDS):
        wall = disc(0, 0, 48, "#14171f") + ring(0, 0, 42, colour, 11)
        save(f"Icons/TyreRing{index}", SQUARE, wall)
        save(f"Icons/TyreLetter{index}", SQUARE, wall, text(letters, 0, 0, 46, room=56))
        save(f"Icons/TyreDisc{index}", SQUARE, disc(0, 0, 48, colour), text(letters, 0, 0, 58, INK, room=70))
        save(f"Icons/TyreWheel{index}", SQUARE, wheel(colour))
        save(f"Icons/TyreTread{index}", SQUARE, *tread(letters, colour))
    # A level in four steps, as rising bars. The files are named by the steps' fixed ids, which run 1, 3, 0, 2 upwards.
    for lit, step in enumerate((1, 3, 0, 2), start=1):
        bars = (box(-42 + 22 * bar, 40 - 20 * (bar + 1), 18, 20 * (bar + 1), LIGHT if bar < lit else DARK, 3) for bar in range(4))
        save(f"Icons/Level{step}", SQUARE, *bars)
    for index, (left, width) in enumerate([(0, 38), (42, 20), (66, 10)]):
        save(f"Icons/TeamStripe{index + 1}", "0 0 100 100", fill(polygon([(left + 24, 0), (left + 24 + width, 0), (left + width, 100), (left, 100)])))

    # A hairpin in the shape of the name's first letter.
    hairpin = "M-13 -30 L-19 6 C-24 36 12 36 17 6 L23 -30"
    save("AppIcon", SQUARE, box(-48, -48, 96, 96, "#141927", 20), line(hairpin, ACCENT, 17, cap="butt"),
         element("path", d=hairpin, fill="none", stroke="#141927", stroke_width=2, stroke_dasharray="6 5"))
