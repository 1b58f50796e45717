#!/usr/bin/env python3
"""Writes every generated sprite into assets/sprites. It needs only the standard library."""

import cars
import flags
import icons
import portraits
import sponsors
import teams
import venues

for family in (cars, flags, icons, portraits, sponsors, teams, venues):
    family.make()
