#pragma once

#include "model/people/team/CustomTeamIdentity.h"
#include "model/people/team/TeamColours.h"

namespace undercut {

class Archive;

/// The identity that the player chose for their team.
struct PlayerTeamSetup {
    void Serialise(Archive& archive);

    CustomTeamIdentity identity;
    TeamColours colours;
    int textureId = 0;
};

}  // namespace undercut
