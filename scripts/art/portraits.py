"""The layers of a portrait, on a sheet of 200 by 200 with x = 0 down the middle of the face.

Every head has the same skull, eye line and mouth line, so that any hair, beard or glasses fit any of them.
"""

import re
from collections import namedtuple

from svg import *

SHEET = "-100 0 200 200"
SKIN_TONES = ["#f2ca9f", "#f9b87c", "#e79b62", "#c57f5e", "#9e5c40", "#6a4332"]
HAIR, SHINE, SHADE, DEEP = "#ebebeb", WHITE, "#c8c8c8", "#b0b0b0"
EYE_Y = 77

Face = namedtuple("Face", "jaw chin chin_y eye_gap eye_height tilt iris nose nose_y mouth smile")
# By skin tone, then by age band.
FACES = {
    "Male": [
        [Face(28, 9, 124, 15, 4.2, 0, "#4a7fb0", 5, 93, 10, 4), Face(31, 14, 125, 15, 3.4, -.5, "#56806a", 6, 95, 11, 1), Face(30, 11, 126, 14, 3.2, -1, "#6c8aa3", 6.5, 96, 10, 2)],
        [Face(30, 12, 123, 16, 3.1, 1.5, "#3d2a1e", 6, 92, 11, 6), Face(28, 10, 127, 14, 3.8, 0, "#7a6a35", 5, 96, 9, 3), Face(32, 15, 124, 16, 2.8, 1, "#3d2a1e", 7, 94, 12, 4)],
        [Face(29, 13, 126, 14.5, 4, .5, "#5a3a20", 5.5, 95, 11, 2), Face(32, 12, 123, 16, 3.2, 1, "#3d2a1e", 7, 93, 13, 7), Face(28, 10, 126, 15, 3.4, -1, "#5a3a20", 6, 96, 10, 0)],
        [Face(28, 10, 123, 15.5, 4.4, 0, "#3a2416", 6, 93, 12, 7), Face(30, 15, 126, 14.5, 3.7, 0, "#5b5a2c", 6.5, 96, 11, 2), Face(31, 13, 125, 15, 3.2, -.5, "#3a2416", 7.5, 95, 12, 5)],
        [Face(31, 13, 124, 16, 4, .5, "#2c1a10", 7.5, 93, 11, 3), Face(28, 11, 127, 15, 3.6, 0, "#4a2c16", 7, 94, 13, 7), Face(32, 15, 125, 16, 3.4, -1, "#2c1a10", 8, 95, 11, 1)],
        [Face(28, 11, 125, 15.5, 4.2, 1, "#24150d", 7.5, 93, 13, 8), Face(32, 15, 125, 16, 3.6, 0, "#24150d", 8.5, 94, 12, 3), Face(29, 12, 127, 15, 3.4, -.5, "#3a2416", 8, 95, 12, 5)],
    ],
    "Female": [
        [Face(25, 6, 121, 15, 4.6, 1, "#4f8a6b", 4, 92, 9, 4), Face(27, 9, 122, 15, 4, .5, "#4a7fb0", 4.5, 94, 10, 2), Face(27, 9, 123, 14.5, 3.6, 0, "#6c8aa3", 5, 94, 10, 4)],
        [Face(27, 8, 120, 16, 3.6, 2, "#3d2a1e", 4.5, 92, 9, 6), Face(24, 6, 123, 14.5, 4.2, 1, "#7a6a35", 4, 94, 10, 3), Face(28, 10, 121, 16, 3.2, 1.5, "#3d2a1e", 5, 93, 10, 3)],
        [Face(25, 7, 122, 15, 4.6, 1.5, "#5a3a20", 4.5, 93, 10, 2), Face(27, 8, 121, 15.5, 4, 1, "#56704a", 5, 93, 11, 7), Face(25, 8, 123, 15, 3.6, 0, "#5a3a20", 5, 95, 9, 2)],
        [Face(26, 7, 120, 15.5, 4.8, 1, "#3a2416", 5, 92, 11, 7), Face(25, 7, 123, 15, 4.4, 1.5, "#3a2416", 4.5, 95, 10, 3), Face(28, 10, 122, 15, 3.8, 0, "#3a2416", 6, 94, 11, 6)],
        [Face(25, 7, 122, 16, 4.4, 2, "#2c1a10", 6, 92, 10, 3), Face(28, 9, 121, 15.5, 4.2, 1, "#4a2c16", 6, 93, 12, 7), Face(26, 9, 123, 15, 3.8, .5, "#2c1a10", 6.5, 94, 10, 3)],
        [Face(27, 8, 121, 16, 4.6, 1, "#24150d", 6.5, 92, 11, 7), Face(25, 7, 123, 15.5, 4.2, 2, "#24150d", 6, 93, 11, 3), Face(28, 10, 122, 15.5, 3.8, 0, "#3a2416", 7, 94, 11, 6)],
    ],
}


def eye(face, shade, lashes):
    x, height, tilt = face.eye_gap, face.eye_height, face.tilt
    inner, outer = f"{x - 6.8} {EYE_Y + .6}", f"{x + 7} {EYE_Y - tilt}"
    upper = f"M{inner} C{x - 4} {EYE_Y - height * 1.35} {x + 4} {EYE_Y - height * 1.35 - tilt / 2} {outer}"
    opening = Silhouette(f"{upper} C{x + 4} {EYE_Y + height * 1.1} {x - 4} {EYE_Y + height * 1.1} {inner}Z")
    return (oval(x, EYE_Y - 2, 9, 6, shade, .35) + fill(opening.path, "#fbf8f4")
            + fill(opening.trim(circle(x - .3, EYE_Y - .4, 3.6)), face.iris) + disc(x - .3, EYE_Y - .4, 1.7, "#140d0a")
            + line(upper + f" L{x + 9} {EYE_Y - tilt - 1.6}" * lashes, "#2a1a14", 1.7 if lashes else 1.1))


def mouth(face, skin, female):
    half, corner = face.mouth, 107 - face.smile * .4
    lips = mix(skin, "#b3263e", .55) if female else mix(skin, "#7c2a26", .38)
    grins = face.smile >= 6
    low = 107 + (9.5 if grins else 7.5 if female else 6)
    high = 103.2 if female else 104.2
    shapes = fill(symmetric(f"M0 {high + .9} Q3 {high - .8} {half} {corner} Q{half * .6} {low - 3} 0 {low - 3}"), lips)
    if grins:
        return shapes + fill(f"M{2 - half} {corner + .9} Q0 107.6 {half - 2} {corner + .9} Q0 115.5 {2 - half} {corner + .9}Z", "#fbf8f4")
    return shapes + line(f"M{-half} {corner} Q0 {107 + face.smile * .6} {half} {corner}", mix(skin, "#2e0d0a", .65), 1.2)


def wrinkles(face, age, colour):
    cheeks = line(f"M{face.nose + 4} {face.nose_y} Q{face.mouth + 5} 100 {face.mouth + 5} 107", colour, 1, .3 * age)
    if age < 2:
        return both_sides(cheeks) * age
    x = face.eye_gap
    eyes = line(f"M{x - 4} 84 Q{x + 1} 86.5 {x + 7} 83 M{x + 10} 77 L{x + 13} 76 M{x + 10} 79.5 L{x + 12.5} 81", colour, .9, .6)
    return both_sides(cheeks, eyes) + line("M-15 55 Q0 52.5 15 55 M-11 60 Q0 58 11 60", colour, 1, .5)


def head(gender, tone, age):
    face, skin, female = FACES[gender][tone][age], SKIN_TONES[tone], gender == "Female"
    shade, crease = mix(skin, "#5a2414", .2), mix(skin, "#3a1208", .42)
    side = (f"M0 24 C22 24 36 38 36 62 L35.5 80 C35 92 {face.jaw + 4} 100 {face.jaw} 107 "
            f"C{face.jaw - 4} 114 {face.chin + 8} {face.chin_y - 4} {face.chin} {face.chin_y - 1.2} Q{face.chin / 2} {face.chin_y} 0 {face.chin_y}")
    neck, nose, tip = 13 if female else 16.5, face.nose, face.nose_y
    return "".join([
        fill(symmetric(f"M0 100 L{neck} 100 L{neck} 132 Q{neck + 1} 140 26 146 L0 172"), skin),
        fill(f"M{-neck} 100 L{neck} 100 L{neck} 134 Q0 138 {-neck} 124Z", shade),
        both_sides(group(oval(0, 0, 5.2, 9.5, skin), oval(.6, 0, 2.4, 5.6, shade), x=36.5, y=82, turn=10)),
        both_sides(disc(37, 92, 2, "#f3d27a")) * (female and (tone + age) % 2),
        fill(symmetric(side), skin),
        fill(f"{side} C16 118 28 100 28 74 C28 50 22 32 0 24Z", shade, .6),
        both_sides(oval(21, 94, 7, 4.5, "#e2564d", .16 if female else .07), eye(face, shade, female)),
        "".join(disc(side * face.eye_gap + .9, EYE_Y - 1.7, .9) for side in (-1, 1)),
        fill(f"M2 76 Q3 85 {nose} {tip - 2} L1 {tip - 1} Q2 85 2 76Z", shade),
        fill(f"M{-nose} {tip - 2} Q0 {tip + 1} {nose} {tip - 2} Q{nose} {tip + 1} {nose / 2} {tip + 1.4} Q0 {tip + 3.6} {-nose / 2} {tip + 1.4} Q{-nose} {tip + 1} {-nose} {tip - 2}Z", crease, .75),
        both_sides(*(disc(x, y, .7, crease, .5) for x, y in [(14, 88), (19, 90), (23, 87), (17, 93), (10, 86)])) * (tone == 0 and age == 0),
        mouth(face, skin, female),
        wrinkles(face, age, crease),
    ])


def brows(gender, tone):
    arch, slope, weight = [(2, 0, 3), (1, -1.5, 3.4), (3, 1, 4.4), (1.5, -2, 4.6), (3.5, 0, 3.6), (2, 1.5, 4)][tone]
    if gender == "Female":
        arch, weight = arch + 2.5, weight * .68
    top = 67 - arch - weight / 2
    return both_sides(fill(f"M7 {67 - slope - weight / 2} Q18 {top - 1} 25.5 {68 + slope / 2} Q17 {top + weight * 1.4} 7 {67 - slope + weight / 2}Z", "#989898"))


def mass(half, colour=HAIR, opacity=None):
    return fill(symmetric(half), colour, opacity)


def edged(shapes):
    """Darkens the edge of solid hair, which could otherwise melt into skin of a like colour."""
    solid = re.findall(rf'<path [^>]*fill="{HAIR}"(?![^>]*opacity)[^>]*/>', shapes)
    return element("g", "".join(solid), stroke="#8c8c8c", stroke_width=1.8, stroke_linejoin="round") * bool(solid) + shapes


def strands(path, colour=SHADE):
    return line(path, colour, 1.3)


def curls(radius_x, radius_y, y, size, first, last, count, colour):
    places = [polar(1, first + (last - first) * step / (count - 1)) for step in range(count)]
    return "".join(disc(x * radius_x, y + up * radius_y, size, colour) for x, up in places)


def braid(x):
    return "".join(group(oval(0, 0, 7 - link * .3, 6, [HAIR, SHADE][link % 2]), x=x - link * .6, y=96 + link * 8.5, turn=[25, -25][link % 2])
                   for link in range(8))


TIGHT_CAP = "M0 20 C24 20 39 35 39 60 L37.5 75 L34.5 73 C33 58 26 44 0 41"
FADED_SIDES = both_sides(fill("M24 32 C33 38 37.5 48 37.5 62 L36.5 77 L33.5 76 C33 62 31 54 27 47Z", HAIR, .6))
CURTAINS = "M0 18 C28 17 43 34 43 64 C43 84 45 104 44 124 L33 116 C35 100 35 84 33 70 C28 56 10 50 0 35"

# Each style is what lies in front of the head and what lies behind it.
HAIR_STYLES = {
    "Male": [
        ("", ""),
        (mass("M0 19 C25 19 39 34 38.5 62 L36.5 76 L33.5 75 C33 64 31 59 28 55 C29 48 27 45 21 45 L0 46")
         + mass("M0 40 L21 39 Q27 39 29 46 L21 45 L0 46", SHADE), ""),
        (FADED_SIDES + mass("M0 16 C24 16 39 26 39 48 L37.5 62 C33 59 31 54 30 47 L21 50 L19 46 L9 50 L7 47 L0 50")
         + strands("M-22 26 L-25 40 M-9 23 L-11 39 M5 23 L5 39 M19 25 L22 39"), ""),
        (both_sides(fill("M27 35 C37 40 41 54 39 68 L37 78 L33.5 77 C34 62 33 48 27 35Z", HAIR))
         + mass("M0 21 C14 21 24 26 29 36 C20 32 12 38 0 39", HAIR, .55) + strands("M-22 31 Q0 17 24 31 M-18 35 Q2 24 21 35", HAIR), ""),
        (fill("M-37 77 C-43 56 -42 30 -23 24 C-10 10 24 12 35 29 C43 40 41 60 37 77 L33.5 76 C34 66 33 60 30 54 C12 56 -10 49 -21 39 C-31 46 -34 60 -33.5 76Z", HAIR)
         + fill("M-21 39 C-10 49 12 56 30 54 L28 49 C10 49 -8 42 -22 30Z", SHADE) + fill("M-15 25 C0 17 22 20 31 34 C18 26 2 23 -15 25Z", SHINE), ""),
        (mass("M0 19 C24 19 40 34 39.5 60 L37 77 L33.5 76 C34 62 33 54 29 48 C30 38 26 33 19 34 C13 35 9 42 0 43")
         + strands("M0 38 L0 25 M-9 34 L-11 25 M9 34 L11 25"), ""),
        (FADED_SIDES + fill("M-35 56 C-41 42 -38 26 -27 21 C-20 8 6 3 30 9 L27 13 C39 20 41 40 35 56 C33 50 30 46 26 43 C10 38 -8 48 -27 43 C-31 46 -33 50 -35 56Z", HAIR)
         + strands("M-24 39 C-22 24 -8 15 12 13 M-10 40 C-6 28 6 21 22 19 M6 37 C12 30 20 27 28 28"), ""),
        (fill("M-37 77 L-42 58 L-40 52 L-46 42 L-38 38 L-40 25 L-28 25 L-25 12 L-13 18 L-3 8 L5 16 L19 9 L22 19 L36 18 L35 30 L45 35 L40 44 L43 56 L37 77 L33.5 75 L31 54 L25 58 L20 46 L10 58 L6 46 L-7 59 L-9 47 L-23 57 L-24 48 L-31 55 L-33.5 75Z", HAIR)
         + strands("M-9 47 L-4 33 M6 46 L10 31 M20 46 L21 34 M-24 48 L-19 35"), ""),
        (curls(33, 32, 55, 10, -105, 105, 12, SHADE) + curls(26, 22, 50, 9.5, -85, 85, 8, HAIR) + curls(22, 9, 47, 7, -85, 85, 6, HAIR), ""),
        (mass("M0 16 C28 16 43 32 43 58 C43 68 41 76 38 82 L33.5 78 L31 61 L14 60 L12 52 L10 60 L0 60")
         + fill("M-30 36 C-18 22 18 22 30 36 C16 29 -16 29 -30 36Z", SHINE), ""),
        (mass("M0 14 C26 13 42 28 41 56 L37.5 77 L33.5 75 C34 60 32 48 25 41 C16 38 8 40 0 43")
         + both_sides(strands("M5 37 C5 28 7 22 10 18 M17 34 C18 28 20 25 22 22 M30 42 L33 35")), mass("M0 60 L39 60 C42 84 38 104 28 116 L0 116", DEEP)),
        (mass(CURTAINS) + both_sides(strands("M6 28 C22 36 36 52 39 84")), mass("M0 40 L42 60 C46 90 48 116 44 134 L0 140", DEEP)),
        (FADED_SIDES + mass("M0 19 C20 19 34 28 35 47 C24 41 12 40 0 42") + strands("M-18 37 L-8 23 M0 37 L0 23 M18 37 L8 23"),
         disc(0, 14, 11, SHADE)),
        (mass("M0 23 C23 23 37 37 37 62 L36 76 L33.5 75 C33 56 26 43 0 42", HAIR, .3)
         + mass("M0 2 L5 11 L11 6 L11 17 L16 15 C14 28 12 40 8 46 L0 48"), ""),
    ],
    "Female": [
        (mass(TIGHT_CAP) + both_sides(strands("M8 37 L5 24 M22 42 C20 34 16 28 12 25")), disc(0, 17, 14, SHADE) + strands("M-9 13 Q0 5 9 13", DEEP)),
        (fill("M-36 82 C-46 56 -42 28 -20 21 C0 10 34 16 40 44 C42 58 39 72 36 82 L33 72 C32 62 28 52 21 45 C10 58 -12 64 -31 63 L-33 72Z", HAIR)
         + strands("M17 36 C6 48 -10 54 -27 55 M12 27 C0 36 -16 42 -32 43"), ""),
        (fill("M-29 116 C-50 112 -48 80 -44 56 C-41 28 -24 17 0 17 C26 17 41 28 44 56 C48 80 50 112 29 116 C35 98 35 80 31 66 C16 62 -4 52 -12 40 C-20 52 -28 58 -31 68 C-35 82 -35 98 -29 116Z", HAIR)
         + fill("M-6 26 C10 22 30 30 36 50 C26 38 10 30 -6 26Z", SHINE), mass("M0 50 L42 60 C48 90 46 116 30 119 L0 119", DEEP)),
        (mass("M0 18 C28 17 42 34 42 64 C42 96 47 128 44 160 L31 152 C31 126 36 94 33 70 C28 56 10 50 0 35")
         + both_sides(strands("M6 28 C24 38 36 54 38 84 L38 140")), mass("M0 40 L41 60 L43 156 L0 156", DEEP)),
        (fill("M-38 74 C-46 44 -34 16 0 16 C32 14 46 40 45 66 C45 90 56 110 49 132 C46 144 36 152 26 152 C36 130 30 108 34 80 C20 72 -6 58 -17 39 C-26 46 -33 58 -34 74Z", HAIR)
         + strands("M-11 29 C6 44 28 54 39 72 C40 96 46 116 40 136 M2 24 C20 30 34 42 39 56"), mass("M0 40 L39 60 C42 90 44 116 38 140 L0 142", DEEP)),
        (mass(TIGHT_CAP) + strands("M-24 42 C-16 30 0 25 16 25 M-6 37 C2 31 12 29 22 30"),
         fill("M14 24 C28 4 56 14 56 46 C56 76 62 104 44 132 C46 110 36 92 34 70Z", SHADE) + strands("M40 24 C52 44 44 76 50 106", DEEP)),
        (mass("M0 15 C30 10 48 32 47 58 C56 72 47 84 54 98 C60 114 52 122 52 132 C48 146 36 148 28 144 C38 130 28 118 34 102 C37 92 34 80 33 70 C30 52 14 50 0 37")
         + both_sides(strands("M8 25 C28 28 40 46 40 66 C46 84 40 92 45 106 C48 120 42 126 41 136")), mass("M0 40 L44 60 L46 138 L0 144", DEEP)),
        (fill("M-34 108 L-48 110 L-43 96 L-51 90 L-45 76 C-50 40 -32 15 0 15 C32 15 50 40 45 76 L51 90 L43 96 L48 110 L34 108 C36 92 34 74 28 58 L20 63 L13 48 L4 62 L-3 48 L-15 63 L-18 51 L-29 62 C-35 76 -36 92 -34 108Z", HAIR)
         + strands("M-3 48 L0 30 M13 48 L11 31 M-18 51 L-14 33"), mass("M0 50 L42 60 L44 118 L34 114 L30 126 L0 122", DEEP)),
        (curls(32, 26, 58, 9, -100, 100, 11, HAIR), disc(0, 58, 46, SHADE) + curls(44, 43, 58, 12, -140, 140, 16, SHADE)),
        (mass("M0 16 C28 16 43 32 43 62 C43 90 46 124 43 152 L32 148 C33 116 35 90 31 62 L15 61 L13 52 L11 61 L0 61")
         + fill("M-30 36 C-18 22 18 22 30 36 C16 29 -16 29 -30 36Z", SHINE), mass("M0 40 L41 60 L42 144 L0 146", DEEP)),
        (mass("M0 13 C28 12 43 30 41 58 L38 74 L34.5 72 C34 54 24 40 0 41") + both_sides(strands("M5 36 C5 28 7 22 10 18 M18 38 C19 30 21 26 23 23")),
         mass("M0 40 L41 54 C46 84 50 120 42 146 L0 148", SHADE) + box(-24, 90, 48, 56, DEEP)),
        (mass("M0 17 C28 16 43 34 43 64 C43 90 42 116 56 128 C46 138 32 132 31 120 C35 100 35 84 33 70 C28 56 10 52 0 37")
         + both_sides(strands("M6 28 C22 36 36 52 38 84 C38 106 38 120 44 128")), mass("M0 40 L41 60 L42 132 L0 136", DEEP)),
        (both_sides(braid(37)) + mass("M0 18 C26 17 42 34 42 62 L41 92 L34 92 L33 70 C28 56 10 50 0 36") + strands("M0 20 L0 36"), ""),
    ],
}

MOUSTACHE = mass("M0 98 C6 96 13 98 15.5 106 C10 103.5 5 103 0 102.5")


def beard(outer, cheek_y, opacity=None):
    """From the sideburns round the chin, with a gap for the mouth."""
    half = f"M0 98 C6 96.5 12 98 17 {cheek_y + 3} C26 {cheek_y + 2} 32 {cheek_y - 8} 33 76 L36.5 76 {outer}"
    gap = "M-13 105 Q0 100.5 13 105 Q9 114.5 0 114.5 Q-9 114.5 -13 105Z"
    return element("path", d=symmetric(half) + gap, fill=HAIR, fill_rule="evenodd", fill_opacity=opacity)


FACIAL_HAIR = [
    "",
    beard("C35 92 33 101 29 108 C24 116 16 125 0 125", 97, .33),
    MOUSTACHE,
    both_sides(line("M1.5 100.6 Q7 99.6 12 102.6", SHADE, 1.8)),
    mass("M0 98 C8 95 13 102 19 101 Q23 100 23 95 C27 104 18 108 11 105 Q5 103 0 102.5"),
    mass("M0 114.5 L4.5 114 Q4 121 0 123"),
    holed(symmetric("M0 98 C8 96 16 99 16.5 108 C17 120 12 130 0 130") + "M-12.5 105 Q0 100.5 12.5 105 Q11 116 0 115 Q-11 116 -12.5 105Z", HAIR),
    beard("C37 92 36 102 33 109 C28 118 18 129 0 129", 99, .92),
    beard("C40 94 40 108 35 118 C29 130 16 138 0 138", 94) + strands("M-14 122 L-12 129 M0 123 L0 132 M14 122 L12 129"),
    mass("M0 120 C16 120 31 106 33 76 L36.5 76 C37 92 36 102 33 109 C28 118 18 129 0 129"),
    both_sides(fill("M33 72 L37 72 C37 88 36 100 32 108 L21 102 C29 96 33 88 33 72Z", HAIR)),
    beard("C40 94 40 110 35 122 C30 138 14 154 0 158", 95) + strands("M-17 122 L-12 138 M0 124 L0 148 M17 122 L12 138"),
]

LENSES = [  # The right lens, and the frame's colour and width.
    (circle(15.5, 77.5, 10), "#c9a45a", 1.4),
    ("M7 70.5 L25 70.5 Q27 70.5 27 73 L26.5 82 Q26 85 23 85 L9 85 Q6 85 5.5 82 L5 73 Q5 70.5 7 70.5Z", "#4a5468", 1.5),
    ("M5 72 Q15 68 28 70.5 C29 82 25 87 16 87 C8 87 5 81 5 72Z", "#17171c", 2.8),
]


def glasses(style, dark):
    if style == 0:
        return ""
    lens, frame, width = LENSES[style - 1]
    glass = fill(lens, ["#5a3a1c", "#1d4f80", "#20242e"][style - 1], [.3, .6, .85][style - 1]) if dark else fill(lens, WHITE, .16)
    glints = "".join(line(f"M{x} 81 L{x + 5} 73.5", WHITE, 1.8, .35) for x in (-23, 9)) * dark
    return both_sides(glass, line(lens, frame, width), line("M0 74 Q3 74 5.5 75.5 M27 73.5 L36 72.5", frame, width)) + glints


# Drivers have one more pair than anyone else: wraparound shades, one mirrored shield from temple to temple.
WRAPAROUND = "M0 73 Q18 67 35 69.5 C37 77 33.5 85 24 86 C14 87 8 84.5 4.5 79.5 Q2.5 76.5 0 76.5Z"


def wraparound():
    frame = "#101318"
    shield = both_sides(fill(WRAPAROUND, "#2a6f8f", .85), line(WRAPAROUND, frame, 2.2), line("M35 70.5 L37.5 70", frame, 2.2))
    sheen = line("M-30 75 Q0 70.5 30 75", "#9fd8f0", 1.6, .45)
    glints = "".join(line(f"M{x} 82 L{x + 6} 73.5", WHITE, 2, .4) for x in (-24, 10))
    return shield + sheen + glints


def torso(width):
    return Silhouette(symmetric(f"M0 146 L18 136 C24 143 {width - 38} 146 {width - 24} 151 C{width - 8} 156 {width - 3} 174 {width} 200 L0 200"))


KITS = {"SuitMale": torso(78), "SuitFemale": torso(70), "Shirt": torso(75)}
KIT_PATTERNS = [  # The right half of each.
    ["M42 130 L90 130 L90 200 L50 200 C50 180 48 160 42 130Z"],
    ["M0 130 L90 130 L90 170 L0 162Z"],
    [rectangle(0, 160, 90, 10)],
    ["M0 176 L60 140 L72 146 L0 190Z"],
    [rectangle(0, 130, 10, 70), "M54 130 L90 130 L90 200 L60 200Z"],
    ["M18 130 L34 130 L90 172 L90 188Z"],
    [rectangle(0, 157, 90, 4), rectangle(0, 165, 90, 4)],
    ["M20 130 L90 130 L90 200 L60 200 C56 174 40 156 20 140Z"],
    ["M0 130 L54 130 L40 156 L0 174Z"],
    [rectangle(46, 130, 4, 70), rectangle(53, 130, 4, 70), rectangle(60, 130, 4, 70)],
    ["M0 192 L90 160 L90 200 L0 200Z"],
]
SUIT_COLLAR = symmetric("M0 137 Q12 137 18.5 131 L21 142 Q12 150 0 150")
SHIRT_COLLAR = "M0 153 L16.5 131 L26 141 L16 160Z"


def mirrored(outline):
    return polygon((-x, y) for x, y in simplify(flatten(outline)))


def kit_detail(kit, pattern):
    collar = both_sides(fill(SHIRT_COLLAR)) if kit == "Shirt" else fill(SUIT_COLLAR)
    return fill(KITS[kit].trim(*pattern, *map(mirrored, pattern))) + collar


def kit_seams(kit):
    body = KITS[kit]
    arm = body.right - 21
    shapes = [fill(body.trim(f"M{arm - 14} 130 L90 130 L90 200 L{arm} 200 C{arm} 176 {arm - 4} 160 {arm - 14} 130Z"), BLACK, .14),
              both_sides(line(f"M{arm} 176 L{arm - 1} 200", BLACK, 1.4, .25),
                         line(f"M22 140 C28 144 {arm - 17} 146 {arm - 3} 151 C{arm + 13} 156 {arm + 18} 174 {arm + 21} 200", WHITE, 1, .22))]
    if kit == "Shirt":
        return shapes + [both_sides(line(SHIRT_COLLAR, BLACK, 1, .25)), line("M0 153 L0 176", BLACK, 1.2, .25),
                         disc(3, 162, 1.2, WHITE, .7), disc(3, 171, 1.2, WHITE, .7)]
    return shapes + [line(SUIT_COLLAR, BLACK, 1, .25), line("M0 150 L0 200", BLACK, 1.4, .3), box(-6, 141, 12, 4, BLACK, 2, .2),
                     box(10, 176, 17, 6, WHITE, 1.5, .9), box(12.5, 178, 12, 2, "#39425a")]


HELMET_SHEET = "0 0 100 100"
HELMET = Silhouette("M6 84 C4 72 7 62 9 50 C12 24 30 10 54 10 C80 10 96 30 96 54 C96 70 92 82 86 90 C64 98 30 99 12 94Z")
HELMET_DESIGNS = [
    [rectangle(0, 22, 100, 10)],
    [rectangle(0, 0, 100, 30)],
    [rectangle(0, 72, 100, 28)],
    [rectangle(0, 18, 100, 5), rectangle(0, 27, 100, 5), rectangle(0, 80, 100, 5)],
    ["M56 0 L100 0 L100 100 L40 100Z"],
    ["M0 30 L70 22 L58 34 L100 28 L100 44 L40 46 L50 36 L0 42Z"],
    [star(62, 25, 14), star(84, 44, 9), star(36, 27, 8)],
    [rectangle(x * 10, 14 + x % 2 * 10, 10, 10) for x in range(10)],
    ["M20 0 L36 0 L100 70 L100 88Z"],
    [circle(66, 30, 15), rectangle(0, 86, 100, 14)],
    ["M0 20 C40 14 70 30 100 70 L100 40 C80 10 40 0 0 0Z"],
    [f"M{x} 0 L{x + 8} 0 L{x + 20} 22 L{x + 8} 44 L{x} 44 L{x + 12} 22Z" for x in (26, 44, 62)],
    ["M0 100 L0 76 L24 84 L30 72 L48 82 L56 66 L70 76 L84 54 L100 66 L100 100Z"],
    [rectangle(x, 0, 7, 100) for x in (44, 58, 72)],
    [rectangle(0, 36, 100, 36)],
    [circle(x, y, 6) for x, y in [(36, 26), (54, 20), (72, 28), (86, 46), (30, 84), (50, 85)]],
    ["M10 0 L90 0 L78 36 L66 20 L54 36 L42 20 L28 36Z"],
    ["M0 76 C30 92 50 60 100 40 L100 56 C60 76 40 100 0 90Z"],
    [rectangle(52, 0, 48, 50), rectangle(0, 60, 52, 40)],
    ["M30 34 L100 6 L100 20Z", "M50 38 L100 28 L100 42Z", rectangle(0, 78, 100, 6)],
]


def helmet_finish():
    return [fill(HELMET.trim("M70 0 L100 0 L100 100 L0 100 L0 88 C60 94 92 70 70 0Z"), BLACK, .2),
            line(HELMET.path, "#0b0e16", 2.5, .8), line("M18 32 C26 18 40 12 54 12 C78 12 94 30 94 54", WHITE, 1.5, .35),
            fill("M10 40 C28 38 50 40 64 45 Q70 52 63 60 C46 68 22 68 5 66Z", "#11151f"),
            fill("M14 45 L40 45 L30 55 L12 56Z", "#6fb7ff", .5), disc(62, 52, 3, "#98a2b8"), line("M14 78 L26 80 M14 84 L24 86", BLACK, 2, .45)]


def make():
    for gender, styles in HAIR_STYLES.items():
        for tone in range(len(SKIN_TONES)):
            save(f"Portraits/Brows{gender}{tone}", SHEET, brows(gender, tone))
            for age in range(3):
                save(f"Portraits/Head{gender}{tone}Age{age + 1}", SHEET, head(gender, tone, age))
        for index, (front, back) in enumerate(styles):
            save(f"Portraits/Hair{gender}{index}", SHEET, edged(front))
            save(f"Portraits/BackHair{gender}{index}", SHEET, back)
    for index, shapes in enumerate(FACIAL_HAIR):
        save(f"Portraits/FacialHair{index}", SHEET, edged(shapes))
    for style in range(len(LENSES) + 1):
        save(f"Portraits/Glasses{style}", SHEET, glasses(style, dark=False))
        save(f"Portraits/Sunglasses{style}", SHEET, glasses(style, dark=True))
    save(f"Portraits/Sunglasses{len(LENSES) + 1}", SHEET, wraparound())

    for kit, body in KITS.items():
        save(f"Portraits/{kit}", SHEET, fill(body.path))
        save(f"Portraits/{kit}Seams", SHEET, *kit_seams(kit))
        for index, pattern in enumerate(KIT_PATTERNS):
            save(f"Portraits/{kit}Detail{index}", SHEET, kit_detail(kit, pattern))
    save("Portraits/StaffLanyard", SHEET, both_sides(line("M17 158 L2 182", "#909090", 3.4)))
    save("Portraits/StaffBadge", SHEET, box(-9, 180, 18, 24, "#f0f0f0", 2), box(-9, 185, 18, 4, "#fcbf0f"), box(-5, 192, 10, 2, "#39425a"))

    save("Portraits/Helmet", HELMET_SHEET, fill(HELMET.path))
    save("Portraits/HelmetVisor", HELMET_SHEET, *helmet_finish())
    for index, design in enumerate(HELMET_DESIGNS):
        save(f"Portraits/HelmetDesign{index}", HELMET_SHEET, fill(HELMET.trim(*design)))
    make_authors()


AUTHORS = [  # Gender, tone, age band, hair style, hair colour, facial hair, glasses, background.
    ("Female", 0, 1, 7, "#d06d45", 0, 0, "#2f7f86"), ("Male", 2, 1, 6, "#4b2e1c", 6, 0, "#d9a441"),
    ("Female", 3, 0, 4, "#414141", 0, 0, "#d9738f"), ("Male", 0, 2, 3, "#d0d0d0", 2, 2, "#5d7f56"),
    ("Female", 1, 1, 2, "#efce7f", 0, 0, "#7a62b8"), ("Male", 1, 1, 4, "#785c4c", 0, 1, "#4f86c6"),
    ("Female", 1, 0, 9, "#414141", 0, 1, "#62b7a5"), ("Male", 0, 1, 7, "#a84d29", 8, 0, "#4d6a8f"),
    ("Female", 5, 1, 8, "#414141", 0, 0, "#eb9246"), ("Male", 3, 2, 10, "#747474", 7, 3, "#b8564f"),
]


def make_authors():
    frame = Silhouette(circle(0, 84, 82))
    for index, (gender, tone, age, style, colour, facial_hair, lenses, background) in enumerate(AUTHORS):
        front, back = HAIR_STYLES[gender][style]
        face = head(gender, tone, age).replace("L0 172", "L0 160")  # The neck ends inside the frame.
        save(f"Logos/Author{index + 1}", "-82 2 164 164", disc(0, 84, 82, background), tinted(back, colour), face,
             fill(frame.trim(KITS["Shirt"].path), mix(background, BLACK, .6)),
             tinted(FACIAL_HAIR[facial_hair] + brows(gender, tone), colour), glasses(lenses, dark=False), tinted(edged(front), colour))
