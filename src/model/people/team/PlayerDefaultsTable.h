#pragma once

#include "model/people/team/TeamColours.h"

namespace undercut {

class Nationality;
class Portrait;

/// What the player and their team start with until they choose otherwise.
class PlayerDefaultsTable {
public:
    static int GetPlayerTeamId();
    static int GetDefaultTextureId();
    static TeamColours GetDefaultColours();
    static Portrait GetDefaultPortrait();
    static Nationality GetDefaultNationality();
};

}  // namespace undercut
