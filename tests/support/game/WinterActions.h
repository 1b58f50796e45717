#pragma once

#include "support/game/GameDriver.h"

namespace undercut {

/// Makes the player's team and its first driver champions of the season so far.
void HandThePlayerBothTitles();

}  // namespace undercut
