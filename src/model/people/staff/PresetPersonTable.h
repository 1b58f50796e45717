#pragma once

namespace undercut {

class Team;

/// The three staff members with whom the player starts a career.
class PresetPersonTable {
public:
    static void HireInto(Team& team);
};

}  // namespace undercut
