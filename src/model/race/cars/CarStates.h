#pragma once

namespace undercut {

/// The most drivers' cars a session holds: ten teams of two.
inline constexpr int kMaxRaceCars = 20;

/// How a car is driving; see CarDrivingStateMachine.
enum class DrivingStateId {
    Racing = 0,
    Attack = 1,
    Defend = 2,
    Damaged = 3,
    Crash = 4,
    Stopped = 5,
    RunWide = 6,
    UntimedLap = 7,
    BlueFlag = 8,
    Passive = 9,
    Neutralised = 10,
    GridStart = 11,
    SlowCar = 12,
    LetTeammatePass = 13,
    SafetyCarOut = 14,
    SafetyCarParked = 15,
    Spin = 16,
    Battle = 17,
};

/// Where a car is in the logistics of a session; see CarSessionStateMachine.
enum class CarSessionStateId {
    Idle = 0,        // Parked in its garage.
    ToGarage = 1,    // Between the pit lane and its garage bay.
    FromGarage = 2,  // Between its garage bay and the pit lane.
    Grid = 3,
    InBox = 4,
    ToBox = 5,
    FromBox = 6,
    PitLane = 7,
    OnTrack = 8,
};

/// The session states in the coarser groups that timing and the screens care about.
enum class CarCategory { Track = 0, Grid = 1, Garage = 2, Box = 3, PitLane = 4 };

/// The instruction that tells a car where to go next.
enum class RunStatus {
    Idle = 0,          // No instruction: it runs on, or stays in its garage.
    PitRequested = 1,  // Stops in its box at the next chance.
    CalledIn = 2,      // Returns to its garage.
    InService = 3,
    DriveThrough = 4,  // Serves a penalty by driving down the pit lane.
    Retired = 5,       // Leaves the track at its exit path.
};

enum class PitJob { Tyres = 0, Fuel = 1, EndOfRun = 2, Repair = 3 };

enum class TeamOrder { Race = 0, LetTeammatePass = 1 };

/// The paths that a car can follow.
enum class PathId {
    RacingLine = 0,
    PitLane = 1,
    PitEntry = 2,
    PitExit = 3,
    GaragePathA = 4,  // From the lane into the team's pit box.
    GaragePathB = 5,  // From the pit box back to the lane.
    BoxPathA = 6,     // From the lane into the car's garage bay.
    BoxPathB = 7,     // From the garage bay back to the lane.
    Retirement = 8,
};

enum class SpeedLimiterId {
    Corner = 0,
    Traffic = 1,
    Scaled = 2,
    Path = 3,
    Neutralisation = 4,
    Tyre = 5,
    Stop = 6,
    TopSpeed = 7,
    SpeedCap = 8,
};

/// The behaviours that choose a car's place across the road. A higher id overrules a lower one.
enum class RaceStatePartId {
    CentreNudge = 0,
    TrafficAvoidance = 1,
    Paths = 2,
    RunWideTarget = 3,
    FixedTarget = 4,
    DefendLine = 5,
    OvertakeLane = 6,
    GiveWay = 7,
};

}  // namespace undercut
