#pragma once

namespace undercut {

/// The order in which the running game's race weekend is set up and stepped, with or without a window:
///
///     BeginWeekend
///     PrepareTimedSession, StartTimedSession, run, LeaveSession, AdvanceToNextSession
///     PrepareRace, BeginStartSequence, run for kStartSequenceSeconds, StartRace, run, LeaveSession, FinishWeekend
///
/// To run is to call OnFrame once a frame and Step once a sub-step; a session is over when RaceSession::finished is
/// set.
class SessionRunner {
public:
    /// How long the cars stand on the grid, in real time.
    static constexpr float kStartSequenceSeconds = 7;

    /// Points the session at the player's next weekend and loads its track.
    static void BeginWeekend();

    static void PrepareTimedSession();
    /// Starts the clock, with every car in its garage.
    static void StartTimedSession();

    /// Creates the cars with full tanks and leaves them unplaced.
    static void PrepareRaceCars();
    /// Creates the cars and puts them on the grid.
    static void PrepareRace();
    static void BeginStartSequence();
    /// Lights out.
    static void StartRace();

    static void OnFrame();
    static void Step();

    /// Releases the cars once the results have been seen.
    static void LeaveSession();
    static void AdvanceToNextSession();
    /// Moves the calendar on to the next weekend.
    static void FinishWeekend();
};

}  // namespace undercut
