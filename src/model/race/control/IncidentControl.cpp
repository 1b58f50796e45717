/*
 * Plans up to five crashes over ten stretches of the session and turns each crash into a flag.
 * Prepare fills the slots and draws the budgets; TryConsumeIncident checks the conditions and can
 * take a crash out of the slot for the present progress. OnIncident then tries a stoppage or the
 * safety car against those budgets and falls back on a local yellow, while Step counts a stoppage
 * down. The slot is looked up afresh at each call, so it moves on with the session.
 */
#include "model/race/control/IncidentControl.h"

#include "base/Archive.h"
#include "base/Log.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/race/cars/CarIncidentLimits.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/driving/NeutralisationStates.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"

#include <algorithm>

namespace undercut {

namespace {

IncidentRule GetIncidentRule() {
    return RaceSession::Current().championship->rules.incidentRule;
}

bool IsSafetyCarAvailable() {
    const SafetyCar* safetyCar = Game::Current().raceCars->GetSafetyCar();
    return safetyCar && safetyCar->IsAvailable();
}

int GetCurrentIncidentSlot() {
    // Progress is rounded to the nearest of the slots 0 to 9: 0.3 gives 2.7 and so slot 3. The
    // first and last slots therefore cover half as much of the session as the others.
    return Math::RoundToInt(Math::Clamp01(RaceSession::Current().GetProgress()) * (IncidentControl::kSlotCount - 1));
}

int DrawIncidentCount() {
    constexpr std::array kThresholds{0.6f, 0.7f, 0.8f, 0.9f, 0.95f};
    const float draw = RandomUtil::Value();
    // The thresholds that the draw exceeds are counted: 0.85 passes 0.6, 0.7 and 0.8 and plans
    // three crashes, while a draw up to 0.6 plans none.
    return static_cast<int>(std::ranges::count_if(kThresholds, [draw](float threshold) { return draw > threshold; }));
}

/// Luck is kind to the player: no crash on the debut, for both cars at once, or for one driver twice running.
bool IsPlayerCarSpared(const DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    const ChampionshipComparison& record = Game::Current().player->seasonRecord;
    // After a crash in event 4 the same driver is spared for the rest of event 4 and in event 5,
    // and can crash again from event 6.
    const bool crashedLately = record.lastIncidentDriver == car.driver.get() &&
                               session.championship->currentEventIndex <= record.lastIncidentEvent + 1;
    return record.incidents >= GameConstants::incidentThreshold || crashedLately || session.IsFirstRaceOfCareer() ||
           IncidentControl::IsTeammateInRetirementStates(car) || car.teamCar->IsSlotUnlocked(CarUnlock::CrashProof);
}

}  // namespace

// The checks run from the race as a whole down to the single car: the stage of the race, the plan,
// the safety car, the car's own state and last its risk limit. It changes nothing, so it can be
// asked at will.
bool IncidentControl::IsIncidentAllowed(const DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    const bool raceUnderWay = session.state == SessionState::Running && session.IsRace() && session.currentLap > 1 &&
                              session.GetLapsRemaining() > 2;
    if (!raceUnderWay || !session.raceControl.incidentControl.HasIncidentAtProgress()) return false;
    // Under this rule crashes are held back while the safety car is out or the race is too near
    // its end to send it.
    if (GetIncidentRule() == IncidentRule::SafetyCar && !IsSafetyCarAvailable()) return false;
    if (car.drivingStateMachine->IsInRetirementStates() || (car.IsPlayerCar() && IsPlayerCarSpared(car))) return false;
    return car.incidentLimits->IsOverLimit(RiskKind::Incident);
}

DriverCar* IncidentControl::GetTeammateCar(const DriverCar& car) {
    return Game::Current().raceCars->FindTeammateCar(car);
}

bool IncidentControl::IsTeammateInRetirementStates(const DriverCar& car) {
    const DriverCar* teammate = GetTeammateCar(car);
    return teammate && teammate->drivingStateMachine->IsInRetirementStates();
}

void IncidentControl::ReturnIncident() {
    RaceSession::Current().raceControl.incidentControl.AddToCurrentSlot(1);
}

void IncidentControl::Prepare() {
    DrawNeutralisationBudget();
    incidentSlots.fill(0);
    const int count = DrawIncidentCount();
    Log::Message("Incidents planned: ", count);
    for (int i = 0; i < count; ++i) ++incidentSlots.at(RandomUtil::Range(0, kSlotCount));
}

// At most one of the two budgets becomes 1, and about two races in three get neither. Without a
// safety car in the rules, the first coin is not tossed and only a stoppage can be drawn.
void IncidentControl::DrawNeutralisationBudget() {
    constexpr float kBudgetChance = 0.33f;
    safetyCarBudget = stoppageBudget = 0;
    if (RandomUtil::Value() >= kBudgetChance) return;
    if (GetIncidentRule() != IncidentRule::NoSafetyCar && RandomUtil::Chance())
        safetyCarBudget = 1;
    else if (RandomUtil::Chance())
        stoppageBudget = 1;
}

void IncidentControl::Step() {
    RaceSession& session = RaceSession::Current();
    if (session.state != SessionState::Stoppage) return;
    stoppageTimeLeft -= GameClock::GetDeltaTime();
    if (stoppageTimeLeft <= 0) session.raceControl.ResumeRacing();
}

bool IncidentControl::HasIncidentAtProgress() const {
    return incidentSlots.at(GetCurrentIncidentSlot()) > 0;
}

bool IncidentControl::TryConsumeIncident(const DriverCar& car, bool consume) {
    const bool allowed = IsIncidentAllowed(car);
    // With consume false this only asks the question and leaves the plan as it was.
    if (allowed && consume) AddToCurrentSlot(-1);
    return allowed;
}

void IncidentControl::AddToCurrentSlot(int delta) {
    incidentSlots.at(GetCurrentIncidentSlot()) += delta;
}

void IncidentControl::OnIncident(DriverCar& car) {
    RaceSession& session = RaceSession::Current();
    // A crash under any other flag leaves that flag alone and is not counted in the season record
    // either.
    if (session.state != SessionState::Running) return;
    if (!TryNeutralise()) session.raceControl.DeclareLocalYellow(car.lapTiming->GetNextSector());
    Game::Current().player->seasonRecord.CountIncident(*car.driver);
}

// False means that a local yellow has to do, either because the circuit's chance failed or because
// no budget fits.
bool IncidentControl::TryNeutralise() {
    const Circuit& circuit = RaceSession::Current().GetCircuit();
    if (RandomUtil::Value() >= circuit.GetNeutralisationChance()) return false;

    const bool stoppagePreferred =
        RandomUtil::Value() < circuit.GetStoppageChance() && GetIncidentRule() != IncidentRule::SafetyCar;
    const bool safetyCarPossible = IsSafetyCarAvailable() && GetIncidentRule() != IncidentRule::NoSafetyCar;
    // A stoppage also stands in when the safety car cannot go out. With a stoppage budget of 1, no
    // preference for a stoppage and a safety car ready, neither branch applies and the result is
    // false.
    if (stoppageBudget > 0 && (stoppagePreferred || !safetyCarPossible)) {
        --stoppageBudget;
        StartStoppage();
        return true;
    }
    if (safetyCarBudget > 0 && safetyCarPossible) {
        --safetyCarBudget;
        DeploySafetyCar();
        return true;
    }
    return false;
}

void IncidentControl::StartStoppage() {
    RaceSession::Current().SetState(SessionState::Stoppage);
    // The base time plus 0, 10 or 20 seconds.
    stoppageTimeLeft = static_cast<float>(GameConstants::stoppageBaseSeconds + 10 * RandomUtil::RangeInclusive(0, 2));
}

void IncidentControl::DeploySafetyCar() {
    RaceSession::Current().SetState(SessionState::SafetyCar);
    // TryNeutralise has made sure that there is a safety car; a direct caller must do the same.
    Required(Game::Current().raceCars->GetSafetyCar()).Deploy();
}

int IncidentControl::GetSafetyCarStatus() const {
    const SafetyCar* safetyCar = Game::Current().raceCars->GetSafetyCar();
    return safetyCar ? safetyCar->GetDeployedState().GetLapsBeforePullIn() : 0;
}

void IncidentControl::Serialise(Archive& archive) {
    archive("incidentSlots", incidentSlots)("safetyCarBudget", safetyCarBudget)("stoppageBudget", stoppageBudget);
    archive("stoppageTimeLeft", stoppageTimeLeft);
}

}  // namespace undercut
