/*
 * Plays championship events without the player by building session results, recording them and
 * advancing the calendar. The public entry points differ in how far they go, but they share one
 * session step and one simulator, which is cleared after each event or partial run.
 */
#include "model/season/simulation/ChampionshipSimulation.h"

#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/simulation/SessionResultSimulator.h"

namespace undercut {
namespace {

bool HasEventToSimulate(const Championship& championship) {
    return !championship.IsPlayerChampionship() && !championship.IsLastEventFinished();
}

/// Whether the series' next race falls in this week or has been passed while the player had none.
bool HasEventDue(const Championship& championship) {
    return HasEventToSimulate(championship) &&
           championship.GetRaceWeek(championship.currentEventIndex) <= Game::Current().clock->GetCurrentWeek();
}

// The advance comes last, because the results are built and recorded for the session that is still
// current.
void SimulateCurrentSession(Championship& championship) {
    championship.PrepareCurrentWeekend(true);
    championship.RecordSessionResults(
        ChampionshipSimulation::GetSimulator().BuildResults(championship, championship.GetCurrentEvent()));
    championship.AdvanceCurrentEventSession();
}

}  // namespace

// In week 12, a series with races in weeks 10, 12 and 14 catches up on the first two. Unlike
// `SimulateRestOfSeason`, this does not call `ProcessEventEnd`.
void ChampionshipSimulation::SimulateOtherChampionships() {
    for (const auto& championship : Game::Current().championships->championships) {
        while (HasEventDue(*championship)) SimulateCurrentEvent(*championship);
    }
}

void ChampionshipSimulation::SimulateRestOfSeason() {
    for (const auto& championship : Game::Current().championships->championships) {
        while (HasEventToSimulate(*championship)) {
            SimulateCurrentEvent(*championship);
            championship->ProcessEventEnd();
        }
    }
}

void ChampionshipSimulation::SimulateCurrentEvent(Championship& championship) {
    while (!championship.GetCurrentEvent().finished) SimulateCurrentSession(championship);
    // Moving on is also what lets the callers' loops end.
    championship.AdvanceToNextEvent();
    GetSimulator().Clear();
}

// Takes at most one session step; a race or a completed session is left alone.
void ChampionshipSimulation::SimulateUntilRace(Championship& championship) {
    const WeekendSession& session = championship.GetCurrentEvent().GetCurrentSession();
    if (!session.IsRace() && !session.completed) SimulateCurrentSession(championship);
    GetSimulator().Clear();
}

SessionResultSimulator& ChampionshipSimulation::GetSimulator() {
    static SessionResultSimulator simulator;
    return simulator;
}

}  // namespace undercut
