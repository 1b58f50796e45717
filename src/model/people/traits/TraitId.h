#pragma once

namespace undercut {

/// The moods and states that come over a driver.
enum class TraitId {
    None = -1,
    Confident = 1,  // Beat expectations.
    Rattled = 2,    // Fell short of them.
    HatesCar = 3,   // Has the worse car.
    WantsRaise = 4,
    Outclassed = 5,     // Struggles in a good car.
    Backmarker = 6,     // Came last.
    WantsUpgrade = 7,   // Has had no new part for a while.
    WantsTeammate = 8,  // Is far better than the team-mate.
    Retiring = 9,
    Champion = 10,
    OnARoll = 11,  // Chases an ever higher target.
    WinningStreak = 12,
    MediaDarling = 13,
    BadPress = 14,
    Rookie = 15,  // Fresh from the young-driver programme.
    StandIn = 16,
};

/// The moments at which traits are gained and lost.
enum class TraitTrigger { RaceEvent = 0, PartChange = 1, OwnSigning = 2, TeammateSigning = 3, DirectGrant = 4 };

}  // namespace undercut
