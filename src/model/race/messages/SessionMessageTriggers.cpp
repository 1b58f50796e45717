/*
 * Decides when the player's drivers radio about crashes, running wide, neutralisations, waiting in
 * the garage, team orders and contact. Most of the work is done by flags kept for each seat, which
 * turn a state that lasts many updates into a single call. The triggers run from the board's
 * Update and send their messages back to it, whereas contacts are announced directly, without a
 * trigger. The flags and timers are saved, so a loaded session does not repeat a call.
 */
#include "model/race/messages/SessionMessageTriggers.h"

#include "base/Archive.h"
#include "base/RandomUtil.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/MessageTemplateTable.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

#include <utility>

namespace undercut {

namespace {

// Built by hand because the wording is about the other driver, while RaceMessage::Create words a
// call about the car's own.
void QueueContactMessage(RaceMessageBoard& board, DriverCar& car, const DriverCar& other, RadioCategory category) {
    if (car.IsPlayerCar())
        board.QueueForCar(
            {MessageTemplateTable::PickText(category, other.driver), &car, RacePopupStyle::Plain, RadioIcon::General});
}

}  // namespace

// Stands in for the base test, which refuses cars in the pits or in retirement states.
bool IncidentMessageTrigger::CanCarTrigger(const DriverCar& car) const {
    // A crashed car is taken to its garage in the very step in which it stops, so both states count.
    return !car.lapTiming->finished && car.drivingStateMachine->IsCrashedOrStopped() && car.IsStationary();
}

void IncidentMessageTrigger::Watch(DriverCar& car) {
    if (!std::exchange(reported.at(car.seat), true))
        board.QueueForCar(RaceMessage::Create(car, RadioCategory::Crashed));
}

void IncidentMessageTrigger::Serialise(Archive& archive) {
    archive("reported", reported);
}

void RunWideMessageTrigger::Watch(DriverCar& car) {
    const bool runningWide = car.drivingStateMachine->IsState(DrivingStateId::RunWide);
    // The flag follows the state, so only the change from false to true sends a call: false, true,
    // true, false, true gives two.
    if (!std::exchange(announced.at(car.seat), runningWide) && runningWide)
        board.QueueForCar(RaceMessage::Create(car, RadioCategory::RanWide));
}

void RunWideMessageTrigger::Serialise(Archive& archive) {
    archive("announced", announced);
}

// A neutralisation must last more than five seconds before it is announced, and its end resets
// both the timer and the flag for the next one.
void NeutralisationMessageTrigger::Update() {
    constexpr float kDelay = 5;  // Seconds.
    if (!RaceSession::Current().IsFullyNeutralised()) {
        elapsed = 0;
        sent = false;
        return;
    }
    elapsed += GameClock::GetDeltaTime();
    if (elapsed > kDelay) {
        RaceMessageTrigger::Update();
        // Raised even when no car qualified, so each neutralisation gets a single round; a car
        // that becomes eligible later hears nothing.
        sent = true;
    }
}

bool NeutralisationMessageTrigger::CanCarTrigger(const DriverCar& car) const {
    // A car in the pit lane is stopping already, and the offer of a cheap stop goes to its team-mate.
    return !sent && !car.runState->IsHeadingIn() && !car.sessionStateMachine->IsInPitCategory() &&
           !car.drivingStateMachine->IsInRetirementStates();
}

void NeutralisationMessageTrigger::Watch(DriverCar& car) {
    const bool safetyCar = RaceSession::Current().state == SessionState::SafetyCar;
    board.QueueGeneral(RaceMessage::Create(car, safetyCar ? RadioCategory::SafetyCar : RadioCategory::Stoppage,
                                           RadioIcon::General, RacePopupStyle::Neutralisation));
    // Raised inside the round as well, so that CanCarTrigger refuses the second seat once the
    // first has its popup.
    sent = true;
}

void NeutralisationMessageTrigger::Serialise(Archive& archive) {
    archive("elapsed", elapsed)("sent", sent);
}

// Gives 100 to 200 seconds in the first race of a career and 200 to 400 otherwise.
float PracticeRadioTrigger::DrawPatience() {
    const float least = RaceSession::Current().IsFirstRaceOfCareer() ? 100 : 200;
    return RandomUtil::RangeFloat(least, 2 * least);
}

void PracticeRadioTrigger::Refresh() {
    for (float& seconds : countdown) seconds = DrawPatience();
}

// Coming in rearms the call: the car may ask again after a new wait.
void PracticeRadioTrigger::OnCarEnteredPits(const DriverCar& car) {
    sent.at(car.seat) = false;
    countdown.at(car.seat) = DrawPatience();
}

// Unlike the base test, this wants a car in the garage. Watch does the counting, so the wait
// stands still, without starting over, whenever one of these conditions fails.
bool PracticeRadioTrigger::CanCarTrigger(const DriverCar& car) const {
    RaceSession& session = RaceSession::Current();
    return !sent.at(car.seat) && car.sessionStateMachine->IsState(CarSessionStateId::Idle) && !session.IsRace() &&
           !session.IsFinishing() && session.GetProgress() < 0.9f && !car.pitState->IsStopUnderWay();
}

void PracticeRadioTrigger::Watch(DriverCar& car) {
    countdown.at(car.seat) -= GameClock::GetDeltaTime();
    if (countdown[car.seat] >= 0) return;
    sent[car.seat] = true;
    if (car.lapTiming->HasLaps())
        board.QueueForCar(RaceMessage::Create(car, RadioCategory::AnotherRun));
    else
        QueueExplainingOnce(RaceMessage::Create(car, RadioCategory::FirstRun), explained);
}

void PracticeRadioTrigger::Serialise(Archive& archive) {
    archive("sent", sent)("countdown", countdown)("explained", explained);
}

// Takes the standing orders as already heard, so that an order in force at the start is not
// announced.
void TeamOrderMessageTrigger::Refresh() {
    const RaceCarRegistry& registry = *Game::Current().raceCars;
    for (int seat = 0; seat < RaceCarRegistry::kCarsPerTeam; ++seat) {
        if (const DriverCar* car = registry.GetPlayerCar(seat)) heard.at(seat) = car->runState->GetTeamOrder();
    }
}

// Replaces the base round because the change flag must be used up even for a car that cannot
// answer.
void TeamOrderMessageTrigger::Update() {
    const RaceCarRegistry& registry = *Game::Current().raceCars;
    for (int seat = 0; seat < RaceCarRegistry::kCarsPerTeam; ++seat) {
        DriverCar* car = registry.GetPlayerCar(seat);
        if (!car || !std::exchange(car->runState->teamOrderChanged, false)) continue;
        // An order taken back before the clock runs again is no news, and one that reaches a car in the pits or out
        // of the race goes unanswered rather than answered later.
        const TeamOrder order = car->runState->GetTeamOrder();
        // The order is stored before the car is tested. The other way round, an order to let the
        // team-mate pass that was refused in the pits would leave Race in `heard`, and lifting it
        // later on track would go unannounced.
        if (std::exchange(heard.at(seat), order) == order || !CanCarTrigger(*car)) continue;
        // With two seats, 0 gives 1 and 1 gives 0.
        const DriverCar* teammate = registry.GetPlayerCar(RaceCarRegistry::kCarsPerTeam - 1 - seat);
        if (!teammate) continue;
        const RadioCategory category =
            order == TeamOrder::LetTeammatePass ? RadioCategory::TeamOrderGiven : RadioCategory::TeamOrderLifted;
        board.QueueForCar({MessageTemplateTable::PickText(category, teammate->driver), car, RacePopupStyle::Plain,
                           RadioIcon::General});
    }
}

void TeamOrderMessageTrigger::Serialise(Archive& archive) {
    archive.EachInRange("heard", heard, TeamOrder::Race, TeamOrder::LetTeammatePass);
}

// The order of the cars matters: `first` is the one that did the hitting. When both are the
// player's, each driver gets a call from his own side.
void RaceEventAnnouncer::AnnounceContact(RaceMessageBoard& board, DriverCar& first, DriverCar& second) {
    const bool teammates = first.IsTeammateOf(second);
    QueueContactMessage(board, first, second, teammates ? RadioCategory::HitTeammate : RadioCategory::HitRival);
    QueueContactMessage(board, second, first, teammates ? RadioCategory::TeammateHitMe : RadioCategory::RivalHitMe);
}

}  // namespace undercut
