#pragma once

namespace undercut {

/// The events that the banner of the race screen announces, with what each is posted with after its car.
enum class RaceMessageKind {
    NewLeader = 0,  // The car behind.
    FastestLap = 1,
    LeftPitBox = 2,
    EnteredPits = 3,
    FlyingLapStarted = 4,
    Puncture = 5,
    Breakdown = 6,
    Spin = 7,
    RanWide = 8,
    Crash = 9,
    OutOfFuel = 10,
    PlacesGained = 11,  // The car behind.
    UnderAttack = 12,   // The attacker.
    LetTeammatePass = 13,
    BlueFlag = 14,
    PlacesLost = 15,
    PersonalBestLap = 16,
    SessionBestSector = 17,   // The sector, from 1, and its time.
    PersonalBestSector = 18,  // The same.
    FastestPitStop = 19,      // The time.
    Rejoined = 20,
    Attacking = 21,  // The target.
    NewLap = 22,     // Posted without a car.
    LastLap = 23,
    ChequeredFlag = 24,
    Contact = 25,  // The other car.
    LostPace = 26,
    Penalty = 27,
    None = 28,
};

}  // namespace undercut
