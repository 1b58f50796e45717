"""Oscillators, filters and a mixing desk. A sound is an array of samples, or two columns of them for stereo."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
AUDIO = Path(__file__).resolve().parents[2] / "assets" / "audio"
TAU = 2 * np.pi
random = np.random.default_rng(7)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def pitch(note):
    """Hertz of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def curve(seconds, *points):
    """Straight lines through (time, value) points."""
    return np.interp(times(seconds), *zip(*points))


def edged(sound, attack=.004, release=.03):
    """Fades both ends, which would click otherwise."""
    seconds = len(sound) / RATE
    ramp = curve(seconds, (0, 0), (attack, 1), (seconds - release, 1), (seconds, 0))
    return (sound.T * ramp).T


def band(sound, low, high):
    """Filters round the ends as well, so a loop stays seamless."""
    hertz = np.fft.rfftfreq(len(sound), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / hertz) ** 4) * (1 + (hertz / high) ** 4))
    return np.fft.irfft(np.fft.rfft(sound) * gain, len(sound))


def noise(seconds, low, high):
    sound = band(random.standard_normal(round(seconds * RATE)), low, high)
    return sound / sound.std()


def drift(seconds, hertz):
    """A slow wander about 1 that ends where it began."""
    return np.exp(.3 * noise(seconds, hertz / 8, hertz))


def harmonics(hertz, weights):
    """A tone that follows an array of frequencies."""
    phase = TAU * np.cumsum(hertz) / RATE
    return sum(weight * np.sin(phase * (order + 1)) for order, weight in enumerate(weights))


def struck(note, seconds, partials):
    """Each partial is a frequency ratio, a level and a rate of decay."""
    t = times(seconds)
    return edged(sum(level * np.sin(TAU * pitch(note) * ratio * t) * np.exp(-decay * t) for ratio, level, decay in partials), release=min(.1, seconds / 2))


def bell(note, seconds=1.2):
    return struck(note, seconds, [(1, 1, 4.5), (2, .25, 7), (3, .08, 11), (4.2, .04, 18)])


def pluck(note, seconds=.6):
    return struck(note, seconds, [(order, 1 / order ** 1.5, 4 + 3 * order) for order in range(1, 7)])


def bass(note, seconds):
    return struck(note, seconds, [(1, 1, 1.2), (2, .45, 2.5), (3, .15, 5)])


def keys(note, seconds):
    """An electric piano."""
    t = times(seconds)
    phase = TAU * pitch(note) * t
    return edged(np.sin(phase + 1.1 * np.exp(-3 * t) * np.sin(phase)) * np.exp(-1.5 * t), release=.15)


def pad(note, seconds, attack=.6, brightness=2):
    t = times(seconds)
    voices = sum(np.sin(TAU * (pitch(note) * detune * order * t + random.random())) / order ** brightness
                 for detune in (.997, 1, 1.003) for order in range(1, 7))
    return edged(voices / 3, attack, min(.7, seconds / 2))


def kick():
    t = times(.3)
    return edged(harmonics(48 + 80 * np.exp(-35 * t), [1]) * np.exp(-13 * t), .002)


def hit(seconds, low, high):
    """A burst of noise that dies away."""
    return edged(noise(seconds, low, high) * np.exp(-6 * times(seconds) / seconds), .001, seconds / 4) / 3


class Mix:
    """A stereo track. In a loop, whatever rings on past the end is heard at the start."""

    def __init__(self, seconds, loop=False):
        self.samples = np.zeros((round(seconds * RATE), 2))
        self.loop = loop

    def add(self, sound, at=0, level=1, pan=0):
        """`pan` runs from -1 to 1, and may be an array."""
        angle = (np.asarray(pan) + 1) * np.pi / 4
        stereo = level * np.stack([sound * np.cos(angle), sound * np.sin(angle)], axis=1)
        places = round(at * RATE) + np.arange(len(sound))
        heard = self.loop | (places < len(self.samples))
        self.samples[places[heard] % len(self.samples)] += stereo[heard]
        return self

    def reverberate(self, seconds=1.6, share=.25):
        length = len(self.samples)
        size = length if self.loop else length + round(seconds * RATE)
        for side in range(2):
            room = noise(seconds, 200, 4000) * np.exp(-6.5 * times(seconds) / seconds)
            echo = np.fft.irfft(np.fft.rfft(self.samples[:, side], size) * np.fft.rfft(room / np.linalg.norm(room), size), size)
            self.samples[:, side] += share * echo[:length]
        return self

    def save(self, name, peak=.6):
        samples = self.samples if self.loop else edged(self.samples, .001, min(.3, len(self.samples) / RATE / 4))
        pcm = (samples * peak / np.abs(samples).max() * 32767).astype("<i2")
        AUDIO.mkdir(exist_ok=True)
        subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-rate={RATE}", "--quality=3", "--serial=1", "-o", AUDIO / f"{name}.ogg", "-"],
                       input=pcm.tobytes(), check=True)
