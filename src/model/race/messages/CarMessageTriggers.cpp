/*
 * Watches each car during a race and queues radio calls about its condition, fuel and tyres and
 * about a change of tread. Each trigger's CanCarTrigger says when a car may be heard, and its
 * Watch compares the car with what has already been said. That memory is kept by seat, so that a
 * lasting state is reported once and not on every update. Leaving the pits clears what belongs to
 * a stint, and Serialise keeps the memory across a saved game.
 */
#include "model/race/messages/CarMessageTriggers.h"

#include "base/Archive.h"
#include "base/MathUtility.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

namespace {

// Expects the two treads to differ, which Watch makes sure of. When slicks are best, anything
// fitted other than Light is taken for wets.
RadioCategory GetTyreAdvice(TyreTread fitted, TyreTread best) {
    if (best == TyreTread::Slick)
        return fitted == TyreTread::Light ? RadioCategory::ChangeToSlicksFromInters
                                          : RadioCategory::ChangeToSlicksFromWets;
    return best == TyreTread::Light ? RadioCategory::ChangeToInters : RadioCategory::ChangeToWets;
}

// A stop called once the race's flag is out is dropped at once, as the car's next line is its last, so no call asks for
// one then.
bool CanStillStop() {
    return !RaceSession::Current().IsFinishing();
}

}  // namespace

void CarConditionMessageTrigger::OnCarLeftPits(const DriverCar& car) {
    // Only the low warning comes back with a new stint. `emptyWarned` stays set, so a failure is
    // reported once for each seat.
    lowWarned.at(car.seat) = false;
}

// Wider than the other triggers, as it leaves out the base class's test. Watch makes that test
// itself for the low warning.
bool CarConditionMessageTrigger::CanCarTrigger(const DriverCar&) const {
    // A broken car counts as retired at once, and must still be heard from.
    return RaceSession::Current().IsRace();
}

void CarConditionMessageTrigger::Watch(DriverCar& car) {
    constexpr float kLowCondition = 0.2f;
    const float condition = car.timeCosts->carCondition.condition;
    // Has to come first, since zero is also below the low limit. A car at 0.15 gets the low
    // warning, is silent at 0.05 and reports the failure at zero.
    if (MathUtility::IsZero(condition)) {
        if (!std::exchange(emptyWarned.at(car.seat), true))
            board.QueueGeneral(
                RaceMessage::Create(car, RadioCategory::CarFailed, RadioIcon::General, RacePopupStyle::CarFailure));
    } else if (condition < kLowCondition && RaceMessageTrigger::CanCarTrigger(car) && CanStillStop()) {
        // The exchange sets the flag and returns its old value, so only the first pass queues the
        // call.
        if (!std::exchange(lowWarned.at(car.seat), true))
            board.QueueForCar(RaceMessage::Create(car, RadioCategory::ConditionLow));
    }
}

void CarConditionMessageTrigger::Serialise(Archive& archive) {
    archive("lowWarned", lowWarned)("emptyWarned", emptyWarned);
}

void FuelMessageTrigger::OnCarLeftPits(const DriverCar& car) {
    // The two explained flags are left alone: they belong to the whole race and not to a stint.
    firstWarned.at(car.seat) = secondWarned.at(car.seat) = false;
}

bool FuelMessageTrigger::CanCarTrigger(const DriverCar& car) const {
    return RaceSession::Current().IsRace() && CanStillStop() && RaceMessageTrigger::CanCarTrigger(car);
}

// With refuelling the tank itself is watched; without it, the margin against the distance.
// WatchTank has two separate warnings and checks their flags itself, while WatchTarget has one and
// is skipped once it has been given.
void FuelMessageTrigger::Watch(DriverCar& car) {
    if (car.timeCosts->fuel.refuellingAllowed)
        WatchTank(car);
    else if (!secondWarned.at(car.seat))
        WatchTarget(car);
}

void FuelMessageTrigger::WatchTank(DriverCar& car) {
    constexpr int kLapsWorthAStop = 6;
    const FuelTimeCost& fuel = car.timeCosts->fuel;
    // The exchange stands last so that the flag is set only when the tank really is below one lap.
    if (fuel.GetLapsOfFuel() < 1 && !std::exchange(firstWarned.at(car.seat), true))
        QueueExplainingOnce(RaceMessage::Create(car, RadioCategory::FuelEmpty, RadioIcon::Fuel, RacePopupStyle::Refuel),
                            firstExplained);

    // A car that is laps down runs fewer laps: of 50, with 40 done and one down, 9 are left. With
    // 45 done it would be 4, too few to be worth a stop, so no call is made.
    const int lapsToGo = RaceSession::Current().totalLaps - car.lapTiming->GetLapCount() - car.lapsDown;
    if (!secondWarned.at(car.seat) && lapsToGo >= kLapsWorthAStop && fuel.GetLapsLeftAfterThisLap() < 1)
        SendSecondWarning(car, RadioCategory::FuelForOneLap, RacePopupStyle::Refuel);
}

// A margin of -2.5 on Medium reports a shortage, and 1.5 on Medium reports fuel to spare. Between
// the limits, or when the mode already suits, nothing is sent and the flag stays clear, so a later
// change can still be reported.
void FuelMessageTrigger::WatchTarget(DriverCar& car) {
    const FuelTimeCost& fuel = car.timeCosts->fuel;
    const float spareLaps = fuel.GetLapMargin(1);
    if (spareLaps <= -2 && fuel.mode != FuelMode::Low)
        SendSecondWarning(car, RadioCategory::FuelShort, RacePopupStyle::EngineMode);
    else if (spareLaps >= 1.5f && fuel.mode >= FuelMode::Medium)
        SendSecondWarning(car, RadioCategory::FuelToSpare, RacePopupStyle::EngineMode);
}

// All the callers share one flag, so a seat gets at most one of these warnings in a stint.
void FuelMessageTrigger::SendSecondWarning(DriverCar& car, RadioCategory category, RacePopupStyle style) {
    secondWarned.at(car.seat) = true;
    QueueExplainingOnce(RaceMessage::Create(car, category, RadioIcon::Fuel, style), secondExplained);
}

void FuelMessageTrigger::Serialise(Archive& archive) {
    archive("firstWarned", firstWarned)("secondWarned", secondWarned)("firstExplained", firstExplained);
    archive("secondExplained", secondExplained);
}

void TyreMessageTrigger::OnCarLeftPits(const DriverCar& car) {
    lastWarning.at(car.seat) = Warning::None;
}

bool TyreMessageTrigger::CanCarTrigger(const DriverCar& car) const {
    const RaceSession& session = RaceSession::Current();
    // Silent from the last lap on, when the car has no further lap on which to act.
    return session.IsRace() && session.GetLapsRemaining() > 1 && RaceMessageTrigger::CanCarTrigger(car);
}

void TyreMessageTrigger::Watch(DriverCar& car) {
    const TyreSet& tyres = car.pitState->GetTyres();
    // A reference, so the assignments below update the stored stage.
    Warning& warning = lastWarning.at(car.seat);
    // Moves on by one stage per call and never skips one. Tyres destroyed while the stage is still
    // None are reported as fading, then at the cliff, then destroyed, provided that each test
    // holds in turn.
    if (warning == Warning::None && tyres.IsInLowPhase()) {
        warning = Warning::Fading;
        board.QueueForCar(RaceMessage::Create(car, RadioCategory::TyresFading, RadioIcon::Tyres));
    } else if (warning == Warning::Fading && tyres.IsPastCliff()) {
        warning = Warning::Cliff;
        board.QueueGeneral(
            RaceMessage::Create(car, RadioCategory::TyresAtCliff, RadioIcon::Tyres, RacePopupStyle::TyreCliff));
    } else if (warning == Warning::Cliff && tyres.destroyed) {
        warning = Warning::Destroyed;
        board.QueueForCar(RaceMessage::Create(car, RadioCategory::TyresDestroyed, RadioIcon::Tyres));
    }
}

void TyreMessageTrigger::Serialise(Archive& archive) {
    archive("lastWarning", lastWarning);
}

void TyreAdviceMessageTrigger::OnCarLeftPits(const DriverCar& car) {
    lastAdvice.at(car.seat).reset();
    // The first check of a stint therefore comes more than 30 seconds after the car leaves the
    // pits.
    timer.at(car.seat) = 0;
}

bool TyreAdviceMessageTrigger::CanCarTrigger(const DriverCar& car) const {
    return RaceSession::Current().IsRace() && CanStillStop() && RaceMessageTrigger::CanCarTrigger(car);
}

void TyreAdviceMessageTrigger::Watch(DriverCar& car) {
    constexpr float kCheckInterval = 30;  // Seconds.
    float& waited = timer.at(car.seat);
    waited += GameClock::GetDeltaTime();
    if (waited <= kCheckInterval) return;
    // Reset before the tests below, so a check that finds nothing also waits a full interval for
    // the next.
    waited = 0;

    const TyreSet& tyres = car.pitState->GetTyres();
    const TyreTread fitted = tyres.GetTreadType();
    if (!car.runState->strategy.WeatherRequiresChange(tyres, true)) return;
    const TyreTread best = TyreTimeCost::ChooseBestTread();
    // The exchange comes first, so the new best tread is stored even when it is the fitted one. On
    // slicks, Light is asked for once, a repeat is silent, and a turn to wets is asked for afresh.
    if (std::exchange(lastAdvice.at(car.seat), best) == best || best == fitted) return;
    // The driver who asked for intermediates and now wants wets is heard only on the wets.
    board.DropCallsForCar(car, RadioIcon::Weather);
    QueueExplainingOnce(
        RaceMessage::Create(car, GetTyreAdvice(fitted, best), RadioIcon::Weather, RacePopupStyle::TyreAdvice),
        explained);
}

void TyreAdviceMessageTrigger::Serialise(Archive& archive) {
    archive("lastAdvice", lastAdvice)("timer", timer)("explained", explained);
}

}  // namespace undercut
