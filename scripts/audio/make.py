#!/usr/bin/python3
"""Synthesises every sound into assets/audio.

The generator needs the Debian packages python3-numpy and vorbis-tools; the game needs neither.
"""

import effects
import music

music.make()
effects.make()
