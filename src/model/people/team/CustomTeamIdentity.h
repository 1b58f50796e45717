#pragma once

#include <string>

namespace undercut {

class Archive;

/// A team name and badge that the player chose.
struct CustomTeamIdentity {
    void Serialise(Archive& archive);

    std::string name;
    std::string shortName;  // Shown on the badge.
    int badgeIndex = 0;
};

}  // namespace undercut
