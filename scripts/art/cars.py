"""The car from the side and its liveries, on a sheet of 1000 by 260. TintedTextureImage.qml places the decals."""

import math

from svg import *

SHEET = "0 0 1000 260"
CARBON, RUBBER = "#1f2430", "#0d0f14"
AXLE_Y, TYRE_RADIUS = 186, 60
REAR_AXLE_X, FRONT_AXLE_X = 172, 768

SPINE = "M64 166 C150 146 250 98 372 52 C404 40 440 34 470 36"
SCUTTLE = "M604 122 L626 110 C710 110 800 128 878 159 C922 177 958 193 976 205"
BODY = Silhouette(f"{SPINE} L480 86 Q492 90 496 102 Q500 120 516 122 L{SCUTTLE[1:]} Q982 214 968 215 L900 204 "
                  "C840 193 760 186 690 194 L664 220 L240 220 L64 188Z")
SIDEPOD = "M250 212 C300 190 350 146 440 134 C490 128 540 130 574 134 L582 160 C566 186 520 196 460 200 C390 204 320 206 250 212Z"
REAR_WING = "M16 46 L128 54 Q136 55 135 64 L128 104 C120 124 100 140 92 170 L58 170 C54 140 36 116 20 104Z"
FIN = "M206 66 L372 52 C310 75 250 101 188 127Z"
FRONT_WING = "M852 196 C890 196 950 214 990 226 L990 233 L856 233Z"


def band(curve, width):
    """A stripe that hangs below a curve."""
    points = flatten(curve, 4)
    end = max(range(len(points)), key=lambda at: points[at][0])
    return polygon(points[:end + 1] + [(x, y + width) for x, y in reversed(points[:end + 1])])


def sweep(drop, width):
    """A stripe from nose to tail that follows the car's shoulder."""
    return band(f"M40 {178 + drop} C200 {170 + drop} 330 {116 + drop} 520 {120 + drop} C700 {116 + drop} 820 {140 + drop} 990 {216 + drop}", width)


def slash(x, width, lean=110):
    return polygon([(x + lean, 20), (x + lean + width, 20), (x + width, 230), (x, 230)])


def chevron(x, width):
    return polygon([(x, 20), (x + width, 20), (x + width + 110, 150), (x + width + 40, 230), (x + 40, 230), (x + 110, 150)])


def wave(y, width):
    points = [(x, y + 24 * math.sin(x / 62 + 2.2)) for x in range(40, 1001, 8)]
    return polygon(points + [(x, level + width) for x, level in reversed(points)])


def chequers():
    side = 24
    return [polygon([(x + 10 - row * 10, y), (x + side + 10 - row * 10, y), (x + side - row * 10, y + side), (x - row * 10, y + side)])
            for row, y in enumerate(range(30, 222, side)) for column, x in enumerate(range(360, 456, side)) if (row + column) % 2]


NOSE_TIP = slash(880, 140, 60)
AIRBOX = "M330 20 L490 20 L490 62 C440 58 380 62 330 74Z"

# The second and the third colour of each livery; the first is the body and the fourth the wings.
LIVERIES = {
    "Solid": ([AIRBOX, sweep(78, 80)], [sweep(70, 8), NOSE_TIP]),
    "Stripe": ([sweep(16, 46)], [sweep(8, 5), AIRBOX]),
    "TwinStripes": ([sweep(4, 15), sweep(62, 15)], [AIRBOX, NOSE_TIP]),
    "Chevron": ([chevron(180, 90), chevron(500, 70)], [chevron(280, 20), chevron(580, 16), NOSE_TIP]),
    "Halves": ([slash(-100, 560, 150)], [slash(460, 22, 150), slash(494, 8, 150), NOSE_TIP]),
    "Sash": ([slash(270, 190, 170), NOSE_TIP], [slash(236, 22, 170), slash(472, 22, 170)]),
    "Hoops": ([slash(x, 56, 24) for x in (240, 380, 520, 660, 850)], [slash(x + 62, 12, 24) for x in (240, 380, 520, 660, 850)]),
    "Chequers": ([polygon([(0, 30), (370, 30), (290, 222), (0, 222)])] + chequers(), [sweep(76, 70), NOSE_TIP]),
    "Arrow": (["M40 20 L250 20 C400 110 560 134 760 150 C560 170 400 196 300 230 L40 230Z"],
              ["M266 20 L296 20 C440 104 600 122 990 196 L990 204 C600 130 420 116 266 20Z"]),
    "Wave": ([wave(156, 120)], [wave(140, 9), AIRBOX]),
    "Pinstripes": ([SIDEPOD, AIRBOX], [sweep(drop, 3.5) for drop in (-12, -4, 4)] + [NOSE_TIP]),
}


def wheel(x):
    spokes = around(10, fill("M-2 -10 L-3.5 -33 L3.5 -33 L2 -10Z", "#4a5368"))
    walls = around(2, line("M-38 -30 Q0 -66 38 -30", "#ead641", 3.2))
    return group(disc(0, 0, TYRE_RADIUS, RUBBER), ring(0, 0, TYRE_RADIUS - .7, "#4a5368", 1.4), ring(0, 0, 49, "#1d2029", 14), group(walls, turn=-30),
                 disc(0, 0, 36, "#07080c"), disc(0, 0, 25, "#262b38"), spokes, ring(0, 0, 35, "#69748c", 3), disc(0, 0, 11, "#39425a"),
                 fill(regular(6, 6.5), "#d9dee8"), x=x, y=AXLE_Y)


def chassis():
    """What lies behind the bodywork."""
    return [oval(505, 247, 470, 9, BLACK, .28), oval(REAR_AXLE_X, 246, 62, 5, BLACK, .45), oval(FRONT_AXLE_X, 246, 62, 5, BLACK, .45),
            fill("M70 186 L700 180 L690 231 L200 231 C150 230 100 220 62 204Z", CARBON), box(48, 170, 20, 13, "#f45353", 2),
            fill("M96 100 L116 100 L150 150 L122 158Z", CARBON), fill("M880 196 L940 206 L940 226 L880 226Z", CARBON),
            fill("M486 104 L620 112 L610 128 L496 128Z", CARBON),
            fill("M504 124 C496 96 512 80 534 80 C556 80 568 96 568 124Z", "#f0f0f0"),
            fill("M532 96 L564 96 Q568 104 568 111 L540 110 Q530 106 532 96Z", "#11151f"), line("M546 100 L560 100", "#6fb7ff", 2.4, .7),
            box(436, 24, 26, 7, CARBON, 3), box(446, 28, 6, 10, CARBON), line("M672 112 L672 84", "#69748c", 1.4)]


def finish():
    """Light, shade and everything that keeps its own colour."""
    undercut = "M240 222 L250 212 C320 206 390 204 460 200 C520 196 566 186 582 160 C610 186 650 190 700 178 C800 172 900 192 990 214 L990 230Z"
    return [
        fill(BODY.trim(band(SPINE, 11), band(SCUTTLE, 9)), WHITE, .16),
        fill(BODY.trim("M64 180 C200 168 300 122 480 112 L500 124 L574 134 C540 130 490 128 440 134 C350 146 300 190 250 212 L64 200Z"), BLACK, .13),
        fill(BODY.trim(undercut), BLACK, .42),
        fill("M300 182 C350 146 400 138 440 134 C490 128 540 130 574 134 L576 141 C480 134 380 138 300 182Z", WHITE, .2),
        fill("M566 133 L578 134 Q588 146 584 162 L574 172 Q576 150 566 133Z", CARBON),
        fill("M462 42 L471 41 L478 80 L470 78Z", CARBON),
        *(line(f"M{x} {140 - (x - 300) * .3} L{x + 8} {150 - (x - 300) * .34}", BLACK, 2.4, .35) for x in range(290, 350, 13)),
        line(SPINE, WHITE, 1.5, .4), line(SCUTTLE, WHITE, 1.5, .4), line("M188 127 L206 66 L372 52", WHITE, 1.3, .25),
        fill("M20 104 L128 104 C120 124 100 140 92 170 L58 170 C54 140 36 116 20 104Z", BLACK, .25),
        line(REAR_WING, WHITE, 1.3, .28), line(FRONT_WING, WHITE, 1.3, .28), line("M30 90 L70 92 M34 97 L74 99", BLACK, 2, .35),
        line("M484 90 C530 66 590 72 640 111", "#69748c", 9), line("M484 90 C530 66 590 72 640 111", "#323a4c", 6.5),
        line("M600 128 L606 112", CARBON, 3), box(594, 103, 24, 11, CARBON, 5),
        fill("M226 219 L640 219 L668 208 L692 208 L690 231 L226 231Z", CARBON), line("M236 220 L640 220 L668 209 L690 209", "#4a5368", 1.4),
        line("M680 146 L768 176 M692 182 L768 192 M256 172 L172 180", CARBON, 5),
        wheel(REAR_AXLE_X), wheel(FRONT_AXLE_X),
    ]


def make():
    save("Liveries/Chassis", SHEET, *chassis())
    save("Liveries/Body", SHEET, fill(BODY.path))
    save("Liveries/Wings", SHEET, fill(REAR_WING), fill(FIN), fill(FRONT_WING))
    save("Liveries/Finish", SHEET, *finish())
    save("Liveries/Wheel", f"{-TYRE_RADIUS} {AXLE_Y - TYRE_RADIUS} {2 * TYRE_RADIUS} {2 * TYRE_RADIUS}", wheel(0))
    helmet_stripe = fill("M505 98 C510 86 520 80 534 80 C546 80 554 84 560 91 C540 86 520 88 505 98Z")
    wing_tip = fill("M15 38 L126 47 Q133 48 134 55 L16 47Z")
    for name, (second, third) in LIVERIES.items():
        save(f"Liveries/{name}", SHEET, fill(BODY.trim(*second)))
        save(f"Liveries/{name}Accents", SHEET, fill(BODY.trim(*third)), helmet_stripe, wing_tip)
