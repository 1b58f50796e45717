"""The teams' badges, the designs for the player's own, and the badges of the three series."""

import re

from svg import *

SHEET = "-64 -64 128 128"
SHIELD = symmetric("M0 -62 Q26 -52 52 -54 L52 8 C52 36 26 52 0 62")
ROUNDEL = circle(0, 0, 60)
HEXAGON = regular(6, 63)
PENNON = symmetric("M0 -60 L50 -60 L50 40 L0 62")
TABLET = symmetric("M0 -58 C48 -58 56 -50 56 0 C56 50 48 58 0 58")
ARCH = symmetric("M0 -62 C32 -62 52 -42 52 -12 L52 50 Q52 58 44 58 L0 58")
SHAPES = [SHIELD, ROUNDEL, HEXAGON, PENNON, TABLET, ARCH]

# An emblem fills -50..50. It is drawn in white, with its details in black and a second colour in grey.
MAIN, CUT, SECOND = WHITE, BLACK, "#808080"
WING = "M-46 40 C-40 -10 0 -34 50 -44 C44 -28 32 -20 14 -15 L40 -16 C34 -2 20 4 4 6 L26 9 C14 26 -14 22 -46 40Z"
BOLT = "M16 -50 L-30 8 L-4 8 L-16 50 L30 -12 L4 -12Z"
PINE = symmetric("M0 -48 L16 -20 L8 -20 L24 6 L13 6 L30 32 L5 32 L5 46 L0 46")

TEAMS = [  # Name, shape, field, emblem colour, second colour, emblem.
    ("EISVOGEL", ROUNDEL, "#0f7f7a", WHITE, "#ff9f43", fill("M-40 46 C-30 20 -34 0 -26 -18 L-40 -26 L-22 -28 C-8 -44 12 -36 16 -24 L54 -12 L14 -10 C20 16 0 34 -22 36Z") + fill("M14 -8 C20 16 0 34 -22 36 C-4 24 2 8 0 -8Z", SECOND) + disc(2, -22, 3.5, CUT)),
    ("HARRIER", SHIELD, "#7c3560", "#ffce00", WHITE, fill(symmetric("M0 -34 L7 -26 L7 -14 L54 -38 L48 -18 L30 -10 L44 -8 L36 6 L22 6 L28 14 L8 18 L16 42 L0 48"))),
    ("ASHCOMBE", ARCH, "#e9eef5", "#2a7fc0", "#d44040", both_sides(*(group(fill(symmetric("M0 0 Q15 -18 0 -40")), y=y, turn=58) for y in (-2, 22))) + group(fill(symmetric("M0 0 Q15 -18 0 -40"), SECOND), y=-10) + line("M0 -10 L0 46", MAIN, 5)),
    ("FALCO", HEXAGON, "#c0201f", WHITE, "#ff9000", fill("M-44 44 C-34 20 -38 -6 -24 -24 C-10 -42 20 -42 30 -22 L20 2 C12 12 14 28 22 44 L4 34 L-4 46 L-16 32Z") + fill("M30 -22 C46 -18 50 -2 42 12 C38 2 30 0 20 2Z", SECOND) + fill("M-6 -24 L20 -18 C16 -8 6 -8 4 -10 L0 8 C-8 0 -8 -12 -6 -24Z", CUT)),
    ("RAIDEN", ROUNDEL, "#232323", WHITE, "#f62828", group(around(8, disc(0, -38, 9, SECOND)), turn=-4) + line(BOLT, CUT, 8) + fill(BOLT)),
    ("NORTHGATE", PENNON, "#ff9000", "#1c1c1c", WHITE, fill(symmetric("M0 -14 L20 -14 L20 -34 L28 -34 L28 -27 L35 -27 L35 -34 L43 -34 L43 44 L17 44 L17 20 Q16 3 0 3")) + fill(star(0, -35, 16, 5, 4), SECOND)),
    ("LIBECCIO", TABLET, "#173d5c", WHITE, "#e85555", line("M-44 -12 L10 -12 C34 -12 32 -42 12 -40 Q2 -38 2 -30 M-36 22 L0 22 C20 22 18 46 2 44", MAIN, 8) + line("M-48 5 L30 5 C52 5 52 -18 38 -20", SECOND, 8)),
    ("PENNANT", SHIELD, "#1d5c33", "#6bec97", "#f3a50d", fill("M-24 -40 C0 -40 14 -22 52 -22 C26 -2 0 8 -30 10Z") + line("M-30 -44 L-40 46", SECOND, 7) + fill(star(-6, -16, 11), CUT)),
    ("GLETSCHER", HEXAGON, "#a8458f", WHITE, "#f0c4e4", around(6, line("M0 0 L0 -46 M-13 -38 L0 -26 L13 -38", MAIN, 6)) + fill(regular(6, 14), SECOND)),
    ("MARLOWE", ROUNDEL, "#3c7f46", "#eaf3ed", "#1c1c1c", fill(cog(10, 49, 38)) + disc(0, 0, 27, CUT) + line("M-14 12 L-14 -12 L0 4 L14 -12 L14 12", MAIN, 6)),
    ("CARAVELA", SHIELD, "#b52c1a", "#ffc04a", WHITE, fill("M-48 16 L-30 24 L34 24 L50 12 C44 34 34 44 22 44 L-24 44 C-38 40 -44 30 -48 16Z") + fill("M-2 -50 C26 -32 38 -6 36 17 L-2 17 C6 -6 6 -28 -2 -50Z", SECOND) + fill("M-12 -32 C-6 -14 -6 2 -10 17 L-38 17 C-26 4 -16 -14 -12 -32Z", SECOND)),
    ("IRONWOOD", PENNON, "#2c6a9e", WHITE, "#e74242", both_sides(group(line("M0 -44 L0 52", SECOND, 7), fill("M-8 -40 L6 -40 L26 -50 Q36 -32 26 -14 L6 -25 L-8 -25Z"), turn=36, y=4))),
    ("VAUBAN", ARCH, "#30103e", "#c48bdd", "#5fb4c9", fill(regular(5, 34)) + around(5, fill("M0 -52 L15 -32 L8 -20 L-8 -20 L-15 -32Z")) + fill(regular(5, 20), CUT) + fill(regular(5, 11), SECOND)),
    ("MESETA", TABLET, "#fadb06", "#1c1c1c", "#c2410c", fill("M-12 0 L12 0 L19 48 L-19 48Z", SECOND) + group(around(4, fill("M-2 0 L-2 -52 L15 -52 L13 -14 L2 -12 L2 0Z")), y=-8, turn=40, scale=.92)),
    ("POLYUS", ROUNDEL, "#10597f", WHITE, "#f0364a", fill(star(0, 0, 38, 12, 4, 45), SECOND) + fill(star(0, 0, 54, 12, 4)) + disc(0, 0, 5, CUT)),
    ("LANTERNA", ARCH, "#232323", "#d2ab4d", "#fff0c2", fill(symmetric("M0 -50 L13 -38 L9 -38 L9 -20 L16 -20 L16 -14 L10 -14 L18 40 L28 40 L28 47 L0 47")) + both_sides(fill("M15 -31 L50 -42 L50 -16 L15 -27Z", SECOND)) + fill("M-13 8 L12 -2 L13 8 L-15 19Z", CUT) + box(-4, -35, 8, 11, CUT)),
    ("OBSIDIANA", HEXAGON, "#2a8492", WHITE, "#ff8a3c", disc(0, -24, 22, SECOND) + fill(symmetric("M0 -22 L13 -22 L13 -6 L25 -6 L25 9 L37 9 L37 24 L49 24 L49 40 L0 40")) + fill("M-4 -6 L4 -6 L9 40 L-9 40Z", CUT)),
    ("TSUBAME", ROUNDEL, "#ededed", "#c61a1a", "#1c1c1c", group(fill(symmetric("M0 -44 C7 -38 8 -30 8 -24 C30 -28 48 -12 58 12 C40 -4 24 -6 8 -2 C6 14 12 34 20 56 L0 24")), turn=40, scale=.95)),
    ("BRERA", SHIELD, "#143f72", "#fbbf2a", WHITE, holed(regular(6, 48) + circle(0, 0, 29)) + group(line("M0 0 L0 46", CUT, 20), line("M0 0 L0 46", SECOND, 11), fill("M-7 -22 L-7 -8 L7 -8 L7 -22 C24 -12 18 10 0 11 C-18 10 -24 -12 -7 -22Z", SECOND), turn=40)),
    ("KRANICH", PENNON, "#1c9874", WHITE, "#0c3b2e", fill("M-4 10 L22 -48 L28 16Z", SECOND) + fill("M-24 36 L-36 -14 L-52 -8 L-34 -28 L-16 14 L-12 -44 L20 18 L52 -8 L26 36 L0 44Z")),
    ("FOXHOLLOW", SHIELD, "#2f2933", "#44b069", "#e3f3dd", fill(symmetric("M0 -20 L14 -22 L40 -48 L40 -8 L48 6 L0 46")) + both_sides(fill("M48 6 C30 2 12 12 5 41Z", SECOND), fill("M11 3 L27 -6 L22 4Z", CUT), fill("M24 -22 L34 -34 L34 -14Z", CUT))),
    ("MONSOON", TABLET, "#332532", "#ff6517", WHITE, fill(symmetric("M0 -52 C14 -28 36 -10 36 14 C36 36 18 48 0 48")) + line("M-24 12 Q-12 0 0 12 Q12 24 24 12 M-17 28 Q-8 20 0 28 Q8 36 17 28", SECOND, 5)),
    ("TIMBERLINE", HEXAGON, "#232323", "#ccbe3f", "#8a8226", both_sides(group(fill(PINE, SECOND), x=29, y=13, scale=.7)) + line(PINE, CUT, 6) + fill(PINE)),
    ("REVONTULI", ARCH, "#5e3a78", "#ffef24", WHITE, "".join(line(f"M{x} {y} L{x + 5} {y - tall}", MAIN, 7) for x, y, tall in [(-40, 6, 20), (-26, -4, 30), (-12, -6, 38), (2, 2, 34), (16, 6, 44), (30, 0, 36), (42, -8, 18)]) + fill("M-48 44 L-20 16 L-4 32 L14 20 L48 44Z", SECOND)),
    ("SOKOL", PENNON, "#211e26", "#25c4bc", WHITE, fill(WING) + fill(star(-28, -28, 13), SECOND)),
    ("TUCANO", ROUNDEL, "#2f9455", WHITE, "#ffa31f", fill("M-40 46 C-48 10 -44 -34 -12 -34 L-6 -4 C4 14 -4 36 -16 46Z") + fill("M-8 -35 C22 -42 50 -24 52 6 C36 -8 16 -8 -2 -5Z", SECOND) + disc(-22, -18, 4.5, CUT) + line("M-3 -16 Q26 -22 46 -4", CUT, 2)),
    ("JADE RIVER", TABLET, "#d41731", WHITE, "#5fe0ae", disc(0, -22, 22, SECOND) + line("M-44 -2 Q-22 -22 0 -2 Q22 18 44 -2", CUT, 20) + "".join(line(f"M-44 {y} Q-22 {y - 20} 0 {y} Q22 {y + 20} 44 {y}", MAIN, 8) for y in (-2, 16, 34))),
    ("BRUMBY", SHIELD, "#8e2840", WHITE, "#ff7d8f", fill(symmetric("M0 28 C26 28 30 -6 16 -32 L16 -44 L40 -44 L38 -34 C56 4 42 47 0 47")) + both_sides(*(disc(x, y, 2.8, CUT) for x, y in [(31, -18), (35, 2), (29, 22), (13, 35)])) + fill(star(0, -2, 16), SECOND)),
    ("DUST DEVIL", HEXAGON, "#35478c", "#8fd0f7", WHITE, "".join(line(f"M{x - half} {y} Q{x} {y + 8} {x + half} {y - 2}", [MAIN, SECOND][row % 2], 9) for row, (x, y, half) in enumerate([(0, -38, 42), (6, -22, 33), (2, -6, 25), (-6, 10, 18), (-6, 26, 10), (3, 41, 3)]))),
    ("TINKER LANE", ARCH, "#fdcf34", "#232323", WHITE, both_sides(disc(24, -20, 24), disc(26, -21, 10, CUT)) + box(-7, -20, 14, 62) + box(-17, 18, 34, 9, MAIN, 3) + box(-13, 36, 26, 11, MAIN, 3)),
]

ORNAMENTS = [  # Above the lettering of the player's badge, within -100..100 by -50..50.
    fill(star(0, 0, 46)) + both_sides(fill(star(74, 18, 26))),
    both_sides(group(fill(WING), x=52, y=8)),
    fill(BOLT) + both_sides(line("M44 14 L84 14 M44 36 L104 36", MAIN, 11)),
    "".join(box(-105 + column * 30, -42 + row * 30, 30, 30) for row in range(3) for column in range(7) if (row + column) % 2),
    fill(symmetric("M0 -46 L24 2 L60 -28 L48 44 L0 44")),
    holed(cog(9, 50, 38) + circle(0, 0, 18)),
    line("M-70 6 L0 -34 L70 6 M-70 44 L0 4 L70 44", MAIN, 17, cap="butt"),
    fill("M0 -54 C8 -26 38 -14 38 14 C38 36 20 48 0 48 C-22 48 -38 34 -38 14 C-38 0 -30 -10 -22 -18 C-20 -6 -14 0 -8 2 C-14 -18 -10 -38 0 -54Z"),
    fill("M-96 46 L-44 -14 L-26 6 L8 -44 L48 12 L60 0 L96 46Z"),
    "".join(fill(f"M{x} 44 L{x + 36} -40 L{x + 66} -40 L{x + 30} 44Z") for x in (-82, -33, 16)),
    line("M-76 -6 Q-38 -44 0 -6 Q38 32 76 -6 M-76 28 Q-38 -10 0 28 Q38 66 76 28", MAIN, 15),
    group(fill("M-40 0 C-40 -54 40 -54 40 0Z"), *(group(line("M0 -56 L0 -80", MAIN, 11), turn=turn) for turn in range(-72, 73, 36)), y=42),
]


def paint(emblem, main, second, cut):
    colours = {MAIN: main, SECOND: second, CUT: cut}
    return re.sub(r"#[0-9a-f]{6}", lambda found: colours[found[0]], emblem)


def ribbon(top, colour):
    return fill(polygon([(-60, top), (62, top), (60, top + 20), (-62, top + 20)]), colour)


def badge(name, shape, field, main, second, emblem):
    rim = main if brightness(main) > brightness(field) else field
    return [fill(shape, rim), group(fill(shape, field), scale=.94), fill(Silhouette(shape).trim(rectangle(0, -64, 64, 128)), BLACK, .09),
            group(paint(emblem, main, second, field), y=-14, scale=.7),
            ribbon(25, "#10131b"), line("M-60 25 L62 25 L60 45 L-62 45Z", rim, 1.5), text(name, -1, 35, 15, WHITE, 900, True, room=108)]


def flat_emblem(field, main, second, emblem):
    """For the dark background, so a dark emblem takes its field's colour."""
    if brightness(main) < .25:
        main = field
    return group(paint(emblem, main, second if brightness(second) > .25 else field, "#1b2130"), scale=1.12)


def make_teams():
    for index, (name, shape, field, main, second, emblem) in enumerate(TEAMS):
        stem = f"Logos/Team{index + 1}"
        save(stem, SHEET, *badge(name, shape, field, main, second, emblem))
        save(stem + "Plain", SHEET, *badge(name, shape, INK, WHITE, WHITE, emblem))
        save(stem + "Emblem", SHEET, flat_emblem(field, main, second, emblem))
        save(stem + "White", SHEET, group(paint(emblem, WHITE, "#d0d0d0", INK), scale=1.12))
    for suffix, colour in (("Emblem", "#fcbf0f"), ("White", WHITE)):
        save(f"Logos/TeamCustom{suffix}", SHEET, group(holed(SHIELD + star(0, -2, 34), colour), scale=.9))
    save("Logos/NoTeam", SHEET, group(fill(SHIELD, "#2c3448"), line(SHIELD, "#566078", 4), line("M-18 -2 L18 -2", "#98a2b8", 9), scale=.9))

    for index, ornament in enumerate(ORNAMENTS):
        shape = SHAPES[(index + index // len(SHAPES)) % len(SHAPES)]
        stem = f"Logos/Custom{index}"
        save(stem + "Outline", SHEET, line(shape + "M-60 17 L62 17 L60 37 L-62 37Z", "#dfe4ee", 2.5))
        save(stem + "Field", SHEET, fill(shape), fill(Silhouette(shape).trim(rectangle(0, -64, 64, 128)), "#e8e8e8"))
        save(stem + "Charge", SHEET, group(line(shape, WHITE, 3.5), scale=.91), group(ornament, y=-31, scale=.27), ribbon(17, WHITE))


SERIES = [  # From the top tier down: name, subtitle, shape, metal, field, emblem.
    ("SUMMIT", "WORLD CHAMPIONSHIP", SHIELD, "#fcbf0f", "#2a1f4d",
     fill("M-50 34 L-24 -4 L-14 8 L8 -30 L50 34Z") + fill("M8 -30 L23 -7 L13 -11 L6 0 L0 -10 L-6 -6Z", SECOND) + fill(star(-20, -34, 14), SECOND)),
    ("MERIDIAN", "CONTINENTAL SERIES", ROUNDEL, "#b9d4ee", "#14467a",
     ring(0, 0, 44, MAIN, 6) + line("M0 -44 C-32 -24 -32 24 0 44 C32 24 32 -24 0 -44 M-40 -15 L40 -15 M-40 15 L40 15", MAIN, 4.5) + line("M0 -54 L0 54", SECOND, 7)),
    ("FOUNDRY", "CHALLENGE CUP", HEXAGON, "#ee9455", "#4a2118",
     fill("M-52 -8 L44 -8 L44 6 C24 8 18 16 20 26 L32 34 L32 42 L-26 42 L-26 34 L-12 26 C-10 12 -36 14 -52 -8Z") + line("M2 -20 L2 -46 M-14 -18 L-28 -36 M18 -18 L32 -36", SECOND, 6)),
]


def laurels(colour):
    leaf = fill(symmetric("M0 0 Q7 -9 0 -21"), colour)
    sprigs = []
    for degrees in range(60, 170, 15):
        x, y = polar(74, degrees)
        sprigs += [group(leaf, x=x, y=y, turn=degrees - 90 + spread) for spread in (-26, 36)]
    return both_sides(*sprigs)


def make_series():
    for index, (name, subtitle, shape, metal, field, emblem) in enumerate(SERIES):
        icon = (fill(shape, metal) + group(fill(shape, field), scale=.9) + group(paint(emblem, metal, WHITE, field), y=-3, scale=.76)
                + fill(Silhouette(shape).trim(rectangle(0, -64, 64, 128)), BLACK, .12))
        stars = [fill(star((place - (2 - index) / 2) * 24, -78, 10), metal) for place in range(3 - index)]
        stem = f"Logos/Championship{index + 1}"
        save(stem, SHEET, icon)
        save(stem + "Large", "-94 -94 188 188", laurels(metal), icon, *stars)
        save(stem + "Logo", "-64 -64 384 128", group(icon, scale=.92), text(name, 72, -13, 50, WHITE, 900, True, 240, "start"),
             text(subtitle, 72, 28, 19, metal, 700, room=244, anchor="start"))


def make():
    make_teams()
    make_series()
