"""The two pieces of music, and the short phrases that open and close things."""

from synth import *

# A chord is its bass note and its voicing.
TITLE_CHORDS = [(38, [57, 62, 65, 69]), (34, [58, 62, 65, 69]), (41, [57, 60, 65, 67]), (36, [55, 60, 64, 67]),
                (38, [57, 62, 65, 69]), (34, [58, 62, 65, 69]), (43, [58, 62, 65, 67]), (36, [55, 60, 64, 67])]
# A tune is a list of bars, and a note in one is its beat and its pitch.
TITLE_TUNE = [[(0, 74), (1.5, 77), (3, 81)], [(0, 77), (2.5, 74), (3, 77)], [(0, 79), (1.5, 77), (3, 72)], [(0, 76), (3, 72)],
              [(0, 74), (1.5, 77), (3, 81)], [(0, 82), (1.5, 81), (3, 77)], [(0, 79), (1.5, 77), (3, 74)], [(0, 76), (2, 79)]]
PADDOCK_CHORDS = [(41, [57, 60, 64, 67]), (40, [55, 59, 62, 67]), (38, [53, 57, 60, 64]), (36, [52, 55, 59, 62]),
                  (34, [53, 57, 60, 62]), (33, [52, 55, 60, 64]), (38, [53, 57, 60, 64]), (43, [53, 57, 60, 62])]
PADDOCK_TUNES = [
    [[]] * 8,
    [[(.5, 76), (1.5, 79), (2.5, 76)], [(0, 74)], [(.5, 72), (1.5, 76), (2.5, 72)], [(0, 71)],
     [(.5, 69), (1.5, 72), (2.5, 74)], [(0, 76), (2.5, 72)], [(0, 69)], [(2.5, 72), (3.5, 74)]],
    [[(0, 81), (2.5, 79)], [(1, 74), (2.5, 79)], [(0, 77), (2.5, 76)], [(1, 74)],
     [(0, 77), (2.5, 74)], [(1, 72), (2.5, 76)], [(0, 74), (1.5, 72), (2.5, 69)], []],
]


def title():
    """Three verses that build: the ostinato alone, then the drums, then the tune."""
    beat = 60 / 108
    mix = Mix(24 * 4 * beat, loop=True)
    for bar in range(24):
        verse, start = bar // 8, bar * 4 * beat
        root, chord = TITLE_CHORDS[bar % 8]
        for voice, note in enumerate(chord):
            mix.add(pad(note, 4 * beat + .6), start - .1, .13, voice / 2.5 - .6)
        for step, voice in enumerate([0, 2, 3, 1, 2, 3, 2, 1]):
            at = start + step * beat / 2
            mix.add(pluck(chord[voice] + 12), at, .15, .3).add(pluck(chord[voice] + 12), at + .75 * beat, .05, -.6)
            mix.add(bass(root, beat * .45), at, .34 if step % 2 else .22)
            if verse > 0 or bar % 8 >= 4:
                mix.add(hit(.06, 6000, 11000), at, .09 if step % 2 else .04, .25)
        for count in range(4 if verse > 0 else 0):
            mix.add(kick(), start + count * beat, .45).add(hit(.18, 900, 5000), start + count * beat, .17 * (count % 2))
        for at, note in TITLE_TUNE[bar % 8] if verse == 2 else []:
            mix.add(keys(note, 1.6), start + at * beat, .26, -.15)
    return mix.reverberate()


def paddock():
    """Slow and sparse, as it plays for as long as the player is thinking."""
    beat = 60 / 84
    mix = Mix(24 * 4 * beat, loop=True)
    for bar in range(24):
        verse, start = bar // 8, bar * 4 * beat
        root, chord = PADDOCK_CHORDS[bar % 8]
        for voice, note in enumerate(chord):
            pan = voice / 3 - .5
            mix.add(keys(note, 2.4 * beat), start + voice * .018, .17, pan).add(keys(note, 1.6 * beat), start + 2.5 * beat + voice * .012, .1, pan)
            mix.add(pad(note, 4 * beat + .6), start, .05, -pan)
        mix.add(bass(root, 2.2 * beat), start, .36).add(bass(root, 1.2 * beat), start + 2.5 * beat, .25)
        for step in range(8):
            swing = .07 * (step % 2)
            mix.add(hit(.07, 5000, 9000), start + (step / 2 + swing) * beat, .03 + .02 * (step % 2), .3)
        if verse > 0:
            mix.add(kick(), start, .28).add(kick(), start + 2.5 * beat, .2)
            mix.add(hit(.09, 1200, 3000), start + beat, .1).add(hit(.09, 1200, 3000), start + 3 * beat, .1)
        for at, note in PADDOCK_TUNES[verse][bar % 8]:
            mix.add(bell(note, 1.6), start + at * beat, .2, -.2).add(bell(note, 1.6), start + (at + .75) * beat, .06, .6)
    return mix.reverberate(2.2, .3)


def phrase(seconds, chords, run):
    """Brassy chords, each a time, a length and its notes, under a run of bells."""
    mix = Mix(seconds)
    for at, length, notes in chords:
        mix.add(kick(), at, .5).add(bass(notes[0] - 24, length), at, .4)
        for voice, note in enumerate(notes):
            mix.add(pad(note, length, .04, 1.4) * np.exp(-.6 * times(length)), at, .2, voice / 3 - .5)
    for at, note in run:
        mix.add(bell(note), at, .25, .2)
    return mix


def swept(mix, seconds):
    """Adds a rush of air that peaks after that time."""
    return mix.add(noise(2 * seconds, 500, 3000) * curve(2 * seconds, (0, 0), (seconds, 1), (2 * seconds, 0)) ** 3, 0, .06)


def make():
    title().save("MusicTitle", .7)
    paddock().save("MusicPaddock", .65)
    phrase(3.6, [(0, .3, [60, 64, 67]), (.32, .3, [60, 65, 69]), (.64, .3, [62, 67, 71]), (.96, 2.2, [60, 64, 67, 72, 76])],
           [(.96 + .09 * step, note) for step, note in enumerate([72, 76, 79, 84, 88])]).reverberate().save("Fanfare")
    swept(phrase(4.2, [(.5, .8, [58, 62, 65]), (1.3, .5, [60, 64, 67]), (1.8, 2.1, [62, 66, 69, 74])],
                 [(1.8, 81), (2, 86), (2.2, 90)]), .5).reverberate().save("SeriesSting")
    swept(phrase(4.2, [(.5, 2.5, [57, 62, 64]), (3, 1.1, [62, 66, 69])],
                 [(.5 + step * .3125, note) for step, note in enumerate([69, 74, 76, 74, 76, 81, 76, 81, 86])]), .5).reverberate().save("VenueSting", .5)
