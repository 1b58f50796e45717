#pragma once

#include <array>
#include <string>

#include "base/Color.h"
#include "base/Ref.h"
#include "model/people/team/TeamColours.h"

namespace undercut {

class Team;

/// The working copy of a team's identity while the player edits it.
class TeamCreationData {
public:
    /// The four livery colours, in order.
    using ColourScheme = std::array<Color, 4>;

    /// A new identity for a new career, starting from a ready-made scheme.
    explicit TeamCreationData(const ColourScheme& firstScheme);
    explicit TeamCreationData(Team& editedTeam);

    void ApplyPreset(const ColourScheme& scheme);
    void RandomiseColours();
    /// Recomputes the logo, portrait and interface colours from the livery.
    void DeriveColours();

    /// Only a rival team has a look of its own to go back to.
    bool CanReset() const;
    bool ResetTexture();
    bool ResetColoursFromStyle();

    int step = 1;
    std::array<int, 4> selectionA{};
    std::array<int, 4> selectionB{};
    TeamColours originalColours;
    TeamColours colours;
    int textureId = 0;
    std::string name;
    std::string shortName;
    int emblem = 0;
    Ref<Team> team;  // Null for a new identity.
};

}  // namespace undercut
