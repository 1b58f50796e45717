#pragma once

namespace undercut {

class Championship;
class SessionResultSimulator;

/// Steps championships through their calendars on simulated results.
class ChampionshipSimulation {
public:
    /// The events of the other championships that are due by this week: each series keeps to its own calendar.
    static void SimulateOtherChampionships();
    /// Every remaining event of the championships that are not the player's, each with its event-end pass.
    static void SimulateRestOfSeason();
    /// The remaining sessions of the current event; then moves on to the next event.
    static void SimulateCurrentEvent(Championship& championship);
    /// The sessions of the current event that come before its race.
    static void SimulateUntilRace(Championship& championship);

    static SessionResultSimulator& GetSimulator();
};

}  // namespace undercut
