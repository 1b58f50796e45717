#pragma once

#include <array>

#include "model/people/team/TeamColours.h"

namespace undercut {

class Team;

/// The colours of one computer-run team.
struct TeamStyle {
    TeamColours ToColours() const;

    int id;
    std::array<int, 11> colours;  // 0xRRGGBB.
};

/// The team styles, keyed by team id.
class TeamStyleTable {
public:
    static const TeamStyle* FindForTeam(const Team& team);
    /// Leaves a team without a style as it is.
    static void ApplyToTeam(Team& team);
};

}  // namespace undercut
