"""The interface's small noises, and the sounds of the circuit."""

from synth import *

LOOP_SECONDS = 16
START_LIGHT_TIMES = [1, 2, 3, 4, 5]
LIGHTS_OUT = 6.6  # Seconds, as SessionStartAnimation shows them.


def notes(voice, gap, *run, seconds=1):
    mix = Mix(seconds)
    for step, note in enumerate(run):
        mix.add(voice(note), step * gap)
    return mix.reverberate(.6, .15)


def click(note):
    return Mix(.09).add(struck(note, .08, [(1, 1, 70), (2.1, .3, 110)])).add(hit(.015, 1500, 5000), 0, .3)


def tick(note):
    """A day of the calendar going by: drier and shorter than the click, like the escapement of a desk clock."""
    return Mix(.06).add(struck(note, .05, [(1, 1, 140), (3.1, .25, 260)])).add(hit(.006, 3000, 8000), 0, .5)


def engine(hertz):
    """An exhaust note, roughened by its own half-speed firing."""
    seconds = len(hertz) / RATE
    tone = harmonics(hertz / 2, [.25, 1, .3, .6, .15, .4, .1, .25, .05, .14, .03, .08])
    return band(np.tanh(tone * (1 + .25 * noise(seconds, 20, 120))) + .1 * noise(seconds, 300, 2000), 70, 2200)


def through_gears(seconds, low, high, gears):
    progress = times(seconds) / seconds * gears
    return band(low + (high - low) * (.3 * progress / gears + .7 * (progress % 1) ** .7), 0, 25)


def pass_by(mix, at, seconds, hertz, level, direction):
    """The pitch drops as the car goes by."""
    place = np.linspace(-4, 4, round(seconds * RATE))
    note = hertz * (1 + .015 * place) * (1 - .17 * np.tanh(place * 1.6))
    return mix.add(edged(engine(note) / (1 + place ** 2), .3, .5), at, level, direction * .8 * np.tanh(place))


def bed(low, high, hertz):
    """Endless noise that swells about `hertz` times a second."""
    mix = Mix(LOOP_SECONDS, loop=True)
    for pan in (-.8, .8):
        mix.add(noise(LOOP_SECONDS, low, high) * drift(LOOP_SECONDS, hertz), pan=pan)
    return mix


def voices(mix, seconds, swell):
    """Many throats, as bands of noise round the formants of open vowels."""
    for centre in (380, 520, 700, 950, 1250, 1900):
        murmur = noise(seconds, centre * .85, centre * 1.15) * drift(seconds, 4)
        mix.add(murmur * swell, 0, 500 / centre, random.uniform(-.8, .8))
    return mix


def ratchet(mix, at, teeth, level=1, pan=0):
    for tooth in range(teeth):
        mix.add(hit(.025, 1500, 5000) + struck(93, .025, [(1, .4, 120)]), at + tooth * .045, level, pan)
    return mix


def wheel_gun(seconds):
    chatter = .6 + .4 * np.sin(TAU * 38 * times(seconds))
    return edged(harmonics(curve(seconds, (0, 420), (.1, 760), (seconds, 640)), [1, .5, .3]) * chatter + .4 * noise(seconds, 1000, 4000), .02, .12)


def distant_race():
    mix = Mix(LOOP_SECONDS, loop=True)
    for car in range(9):
        run = edged(engine(through_gears(6, random.uniform(170, 210), random.uniform(290, 370), 3 + car % 2)), 2.5, 3)
        mix.add(band(run, 90, 900), car * LOOP_SECONDS / 9, random.uniform(.5, 1), random.uniform(-.8, .8))
    return mix.reverberate(2, .8)


def garage():
    mix = bed(50, 240, .3)
    for at, pan in ((2, -.6), (2.6, -.5), (10.5, .7)):
        mix.add(wheel_gun(.45), at, .9, pan)
    for at, pan in ((6, .4), (13.4, -.3)):
        ratchet(mix, at, 7, 3, pan)
    return mix.add(struck(88, .6, [(1, 1, 9), (2.76, .5, 14)]), 8.3, 1, -.7).reverberate(1.4, .6)


def rain():
    mix = bed(700, 5000, .4)
    for at in random.uniform(0, LOOP_SECONDS, 500):
        mix.add(hit(.02, 1500, 6000), at, random.uniform(1, 5), random.uniform(-1, 1))
    return mix


def cheer():
    mix = voices(Mix(5), 5, curve(5, (0, 0), (.7, 1), (2.2, .8), (5, 0)))
    for at in random.triangular(.2, 1.5, 4.6, 420):
        mix.add(hit(.03, 900, 3500), at, random.uniform(1, 4), random.uniform(-1, 1))
    return mix.reverberate(1.2, .5)


def start_lights():
    """A pip for each light over rising revs, and the field pulling away as they go out."""
    seconds = LIGHTS_OUT + 3
    mix = Mix(seconds)
    for at in START_LIGHT_TIMES:
        mix.add(struck(76, .35, [(1, 1, 3), (3, .08, 6)]), at, .8)
    mix.add(struck(88, .8, [(1, 1, 3)]), LIGHTS_OUT, .6)
    for pan in np.linspace(-.8, .8, 5):
        revs = curve(seconds, (0, 90), (3, 110), (5.5, 230), (LIGHTS_OUT, 250), (LIGHTS_OUT + .2, 190), (8.3, 360), (8.4, 270), (seconds, 350))
        loudness = curve(seconds, (0, 0), (.6, .25), (3, .3), (LIGHTS_OUT, .7), (LIGHTS_OUT + .6, 1), (seconds, 0))
        mix.add(engine(revs * random.uniform(.88, 1.12) * drift(seconds, 2) ** .12) * loudness, 0, .3, pan)
    return mix.reverberate(1, .25)


def radio(*run):
    return notes(lambda note: struck(note, .08, [(1, 1, 5), (3, .1, 5)]), .085, *run, seconds=.5).add(hit(.22, 900, 3000), .085 * len(run), .5)


def make():
    click(79).save("Click1", .35)
    click(81).save("Click2", .35)
    notes(bell, .11, 79, 84).save("Notice", .4)
    notes(bell, .1, 72, 79, 88, seconds=1.3).save("Chime", .4)
    notes(pluck, .07, 72, 76, 79, seconds=.7).save("Rise", .4)
    notes(pluck, .08, 72, 68, 65, seconds=.7).save("Fall", .4)
    notes(lambda note: struck(note, .5, [(1, 1, 9), (2.4, .3, 16)]), .06, 88, 91, 88, 96, seconds=.8).save("Coins", .35)
    ratchet(Mix(.6), 0, 6).add(kick(), .3, .6).add(hit(.06, 500, 2500), .3).save("Ratchet", .45)
    radio(83, 88).save("Radio1", .3)
    radio(88, 83, 88).save("Radio2", .3)

    pass_by(Mix(3), 0, 3, 330, 1, 1).save("PassBy1", .55)
    pass_by(pass_by(Mix(3.6), 0, 3, 300, 1, -1), .6, 3, 350, .8, -1).save("PassBy2", .55)
    start_lights().save("StartLights")
    cheer().save("Cheer", .55)

    distant_race().save("Engines", .45)
    voices(Mix(LOOP_SECONDS, loop=True), LOOP_SECONDS, drift(LOOP_SECONDS, .25)).save("Crowd", .35)
    bed(80, 500, .25).save("Breeze", .3)
    garage().save("Garage", .35)
    rain().save("Rain", .4)

    # After the rest, so that their random draws stay as they were.
    tick(91).save("Tick1", .25)
    tick(93).save("Tick2", .25)
