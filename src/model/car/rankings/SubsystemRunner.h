#pragma once

#include <memory>

#include "base/Ref.h"

namespace undercut {

class CarRanking;
class Championship;
class ChampionshipTeamTracker;
class DriverRanking;
class PartRanking;
class TeamStatRanking;

/// Which of a championship's rankings a change affects.
enum class RankingStep { Cars = 0, Parts = 1, Drivers = 2, TeamTracker = 3, TeamStats = 4, RefreshAll = 5 };

/// Holds a championship's five rankings and rebuilds them. They are derived, and saved games keep only the staff
/// ranking, which draws the rivals' staff at random.
class SubsystemRunner {
public:
    explicit SubsystemRunner(Championship& owner);
    ~SubsystemRunner();

    void RunAll();
    /// `RunAll` with the staff ranking of a saved game, when it has one.
    void RunAllAfterLoad(std::unique_ptr<ChampionshipTeamTracker> savedTracker);
    /// Brings the values up to date, for a field that has not changed.
    void Refresh();
    void RunStep(RankingStep step);

    std::unique_ptr<TeamStatRanking> teamStats;
    std::unique_ptr<CarRanking> cars;
    std::unique_ptr<PartRanking> parts;
    std::unique_ptr<DriverRanking> drivers;
    std::unique_ptr<ChampionshipTeamTracker> teamTracker;

private:
    void RankTeamStats();

    Ref<Championship> championship;
};

}  // namespace undercut
