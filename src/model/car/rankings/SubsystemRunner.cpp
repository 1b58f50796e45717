/*
 * Owns the rankings of one championship and decides which of them to rebuild, and how, after a
 * given change. RunAll builds everything, RunAllAfterLoad does so around a saved tracker, and
 * RunStep limits the work to one kind of change. Whole runs and refreshes leave the team stats
 * until last.
 */
#include "model/car/rankings/SubsystemRunner.h"

#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/PartRanking.h"
#include "model/people/drivers/DriverRanking.h"
#include "model/season/championship/Championship.h"
#include "model/season/standings/ChampionshipTeamTracker.h"
#include "model/season/standings/TeamStatRanking.h"

namespace undercut {

SubsystemRunner::SubsystemRunner(Championship& owner)
    : teamStats(std::make_unique<TeamStatRanking>()),
      cars(std::make_unique<CarRanking>()),
      parts(std::make_unique<PartRanking>()),
      drivers(std::make_unique<DriverRanking>()),
      teamTracker(std::make_unique<ChampionshipTeamTracker>()),
      championship(owner) {}

// Defined here because the header only forward-declares the rankings, and unique_ptr needs the
// complete types to delete them.
SubsystemRunner::~SubsystemRunner() = default;

void SubsystemRunner::RunAll() {
    cars->Build(*championship);
    parts->Build(*championship);
    drivers->Build(*championship);
    teamTracker->Build(*championship);
    RankTeamStats();
}

void SubsystemRunner::RunAllAfterLoad(std::unique_ptr<ChampionshipTeamTracker> savedTracker) {
    // A missing or empty tracker falls back to a full run, which builds a new one.
    if (!savedTracker || savedTracker->GetCount() == 0) return RunAll();
    // The saved tracker replaces the empty one from the constructor and is not built again, since
    // that would discard its saved contents.
    teamTracker = std::move(savedTracker);
    cars->Build(*championship);
    parts->Build(*championship);
    drivers->Build(*championship);
    RankTeamStats();
}

void SubsystemRunner::Refresh() {
    cars->Refresh();
    parts->Refresh();
    drivers->Build(*championship);
    teamTracker->Update();
    RankTeamStats();
}

void SubsystemRunner::RunStep(RankingStep step) {
    switch (step) {
        case RankingStep::Cars:
            cars->Build(*championship);
            teamStats->Build(*championship);
            break;
        case RankingStep::Parts: parts->Build(*championship); break;
        case RankingStep::Drivers:
            drivers->Build(*championship);
            teamStats->Build(*championship);
            break;
        case RankingStep::TeamTracker: teamTracker->Build(*championship); break;
        case RankingStep::TeamStats: RankTeamStats(); break;
        case RankingStep::RefreshAll: Refresh(); break;
    }
}

// Ranks are assigned only in the player's championship; others just get their stats built.
void SubsystemRunner::RankTeamStats() {
    teamStats->Build(*championship);
    if (championship->IsPlayerChampionship()) teamStats->AssignRanks();
}

}  // namespace undercut
