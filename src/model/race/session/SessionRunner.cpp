/*
 * Drives a race weekend by calling the shared RaceSession, the car registry and the championship
 * in a fixed order. The class holds no state of its own; it works on the current Game and
 * RaceSession. Each Prepare call rebuilds the session and its cars, a start call then sets them
 * running, and Step advances the clock, the cars and the session. The cars live in the registry
 * while the session keeps its own list of them, so both are emptied on leaving.
 */
#include "model/race/session/SessionRunner.h"

#include "base/VectorState.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/pit/SetupRunHistory.h"
#include "model/race/session/RaceSession.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

RaceCarRegistry& GetSessionCars() {
    return *Game::Current().raceCars;
}

// Each step feeds the next: PrepareSession sets the championship, layout and lap count, the timing
// points are sized from these, and the session's list can be filled only once the registry has
// created the cars.
void PrepareSessionWithCars() {
    RaceSession& session = RaceSession::Current();
    GetSessionCars().Clear();
    session.PrepareSession();
    session.BuildTimingPoints();
    GetSessionCars().CreateCars(*session.championship);
    session.FillCarsFromRegistry();
}

}  // namespace

void SessionRunner::BeginWeekend() {
    RaceSession& session = RaceSession::Current();
    session.SetChampionship(Game::PlayerChampionship());
    session.LoadTrack();
    session.SetUpTrack();
    Game::Current().setupRuns->Reset();
    session.championship->runner->RunStep(RankingStep::RefreshAll);
}

void SessionRunner::PrepareTimedSession() {
    PrepareSessionWithCars();
}

void SessionRunner::StartTimedSession() {
    RaceSession& session = RaceSession::Current();
    session.RefreshStandings();
    session.PrepareStart();
    session.Start();
    GetSessionCars().StartSessionTimeCosts();
    for (const auto& car : GetSessionCars().GetCars())
        car->sessionStateMachine->ChangeStateById(CarSessionStateId::Idle);
}

void SessionRunner::PrepareRaceCars() {
    PrepareSessionWithCars();
    for (const auto& car : GetSessionCars().GetCars()) {
        FuelTimeCost& fuel = car->timeCosts->fuel;
        // The tank is filled for the most laps it can hold, whatever the race distance.
        fuel.SetFuelForLaps(fuel.maxLaps);
    }
}

void SessionRunner::PrepareRace() {
    PrepareRaceCars();
    RaceSession::Current().FillGridFromResults();
}

void SessionRunner::BeginStartSequence() {
    RaceSession::Current().PrepareStart();
    GetSessionCars().StartSessionTimeCosts();
}

void SessionRunner::StartRace() {
    RaceSession::Current().Start();
    // The cars are armed only after the session is Running.
    for (const auto& car : GetSessionCars().GetCars()) car->sessionStateMachine->ArmStart();
}

void SessionRunner::OnFrame() {
    GetSessionCars().NotifyFrame();
}

void SessionRunner::Step() {
    // The step is the game's longest run of float code, and drawing may have left the wide registers in use.
    VectorState::ReleaseWideRegisters();
    Game& game = Game::Current();
    game.clock->AddStepTime();
    game.raceCars->StepCars();
    // Standings are worked out after the cars have moved, so they and the session's own step see
    // this step's positions.
    game.raceSession->TickStandings(GameClock::GetDeltaTime());
    game.raceSession->Step();
}

void SessionRunner::LeaveSession() {
    // The session lets go of its cars before the registry does.
    RaceSession::Current().ForgetCars();
    GetSessionCars().Clear();
}

void SessionRunner::AdvanceToNextSession() {
    RaceSession::Current().championship->AdvanceCurrentEventSession();
}

void SessionRunner::FinishWeekend() {
    // The session is advanced while the finished weekend is still the current event.
    AdvanceToNextSession();
    RaceSession::Current().championship->AdvanceToNextEvent();
    LeaveSession();
}

}  // namespace undercut
