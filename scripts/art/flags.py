"""The flags of the countries with a circuit, simplified to read when small, and named by country code."""

from svg import *

FIELD = Silhouette(rectangle(0, 0, 90, 60))


def bars(*colours):
    return "".join(box(0, 60 * at / len(colours), 90, 60 - 60 * at / len(colours), colour) for at, colour in enumerate(colours))


def columns(*colours):
    return "".join(box(90 * at / len(colours), 0, 90 - 90 * at / len(colours), 60, colour) for at, colour in enumerate(colours))


def saltire(width, colour):
    return fill(FIELD.trim(polygon([(0, -width), (90, 60 - width), (90, 60 + width), (0, width)])), colour) + \
        fill(FIELD.trim(polygon([(0, 60 - width), (90, -width), (90, width), (0, 60 + width)])), colour)


UNION = (bars("#17307a") + saltire(7, WHITE) + saltire(2.5, "#cf142b") + box(35, 0, 20, 60) + box(0, 20, 90, 20)
         + box(39, 0, 12, 60, "#cf142b") + box(0, 24, 90, 12, "#cf142b"))
MAPLE_LEAF = symmetric("M0 -21 L4 -13 L8 -15 L6 -3 L12 -8 L13 -4 L19 -5 L17 2 L19 4 L9 11 L10 15 L1 14 L1 22 L0 22")

FLAGS = {
    9: bars("#17307a") + group(UNION, scale=.5) + "".join(
        fill(star(x, y, size, size * .45, 7)) for x, y, size in [(22, 45, 9), (68, 11, 4.5), (56, 27, 4.5), (79, 23, 4.5), (68, 49, 4.5), (73, 33, 2.5)]),
    17: columns("#111111", "#fdda24", "#ef3340"),
    24: bars("#009c3b") + fill("M8 30 L45 6 L82 30 L45 54Z", "#ffdf00") + disc(45, 30, 14, "#17307a") + line("M32 26 Q46 24 58 34", WHITE, 2.6, cap="butt"),
    32: bars("#d52b1e") + box(22.5, 0, 45, 60) + group(fill(MAPLE_LEAF, "#d52b1e"), x=45, y=30),
    38: bars("#de2910") + "".join(fill(star(x, y, size), "#ffde00") for x, y, size in [(15, 16, 10), (30, 6, 3.4), (36, 12, 3.4), (36, 21, 3.4), (30, 27, 3.4)]),
    68: bars("#111111", "#dd0000", "#ffce00"),
    88: columns("#009246", WHITE, "#ce2b37"),
    91: bars(WHITE) + disc(45, 30, 18, "#bc002d"),
    147: bars("#da291c") + box(0, 0, 36, 60, "#046a38") + ring(36, 30, 12, "#ffe900", 4)
    + group(fill(symmetric("M0 -9 L8 -9 L8 3 Q8 10 0 10"), "#da291c"), fill(symmetric("M0 -5 L4.5 -5 L4.5 2 Q4.5 6 0 6")), x=36, y=30),
    149: bars("#8a1538") + fill(polygon([(0, 0)] + [(23 + 10 * (tooth % 2), tooth * 60 / 18) for tooth in range(19)] + [(0, 60)])),
    151: bars(WHITE, "#0039a6", "#d52b1e"),
    164: bars("#ed2939", WHITE) + disc(19, 15, 11) + disc(24, 15, 10.5, "#ed2939") + "".join(fill(star(*polar(6, turn, 27, 15), 2.6)) for turn in range(0, 360, 72)),
    169: bars("#de3831", "#002395") + fill("M0 0 L18 0 L48 20 L90 20 L90 40 L48 40 L18 60 L0 60Z")
    + fill("M0 0 L11 0 L47 24 L90 24 L90 36 L47 36 L11 60 L0 60Z", "#007a4d") + fill("M0 7 L34 30 L0 53Z", "#ffb612") + fill("M0 12 L27 30 L0 48Z", "#111111"),
    191: UNION,
    193: bars("#00843d", WHITE, "#111111") + box(0, 0, 24, 60, "#e4002b"),
    194: bars(*(["#b22234", WHITE] * 7)[:13]) + box(0, 0, 40, 32.3, "#3c3b6e")
    + "".join(disc(4 + column * 4, 4 + row * 4.1, 1.2) for row in range(7) for column in range(9) if (row + column) % 2 == 0),
}


def make():
    for code, shapes in FLAGS.items():
        save(f"Icons/Flag{code}", "0 0 90 60", shapes, line(FIELD.path, WHITE, 2, .2))
