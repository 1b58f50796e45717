// The strategist's decisions on when to stop; PitStrategyTyres.cpp chooses the tyres.

#include "model/race/pit/PitStrategy.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "base/RandomUtil.h"
#include "model/car/Car.h"
#include "model/people/team/Team.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/track/TrackLayouts.h"
#include "model/race/track/TrackPathUtility.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/season/championship/Championship.h"

#include <algorithm>

namespace undercut {

namespace {

constexpr int kDecisionPointLead = 5;  // Racing-line points before the pit entry.
constexpr int kShortRunFuelLaps = 3;   // Out, flying and in.

// Two straight lines that meet at zero laps for a neutral rating. With a neutral of 0.5 and an
// increase of 4, a rating of 0.75 adds 2 laps; a rating of 0 takes off the full decrease.
float GetChassisTyreLaps(float rating) {
    const CarChassisSettings& chassis = DesignData::GetForGameLength().CarChassis;
    const float neutral = chassis.NeutralTyreRatingInChampionship;
    if (rating > neutral)
        return static_cast<float>(chassis.TyreWearLapCountIncrease) * Math::InverseLerp(neutral, 1.0f, rating);
    return Math::Lerp(static_cast<float>(-chassis.TyreWearLapCountDecrease), 0.0f,
                      Math::InverseLerp(0.0f, neutral, rating));
}

const TrackPath& GetSessionRacingLine() {
    return RaceSession::Current().GetTrackLayouts().GetCurrentLayout();
}

}  // namespace

void PitStrategy::Bind(DriverCar& owner) {
    car = &owner;
    // Worked out once here, so a later change to the chassis value does not reach it until the car
    // is bound again.
    tyreLifeOffset = GetChassisTyreLaps(owner.teamCar->GetFirstScaledValueNormalised());
}

float PitStrategy::GetStrategyValue() const {
    return car->GetTeam().GetRating01();
}

int PitStrategy::GetFuelLaps() const {
    const RaceSession& session = RaceSession::Current();
    const ChampionshipRules& rules = session.championship->rules;
    const float progress = car->pathTracker->GetRaceProgress();
    // At progress 0.3 with a fuel fraction of 0.3, 0.7 / 0.3 rounds down to 2 stops. Without stops
    // to come, the car gets enough for the rest of the race and a lap over.
    const int stopsToCome = rules.refuelling ? Math::FloorToInt((1 - progress) / rules.fuelFraction) : 0;
    if (stopsToCome == 0) return session.GetLapsRemaining() + 1;

    const TyreSet& tyres = *car->pitState->planned;
    // Splits the rest of the race evenly over the stints: 0.7 of 50 laps over 3 stints is 11.67,
    // which is rounded up to 12.
    const float evenStint =
        (1 - progress) / static_cast<float>(stopsToCome + 1) * static_cast<float>(session.totalLaps);
    int laps = Math::CeilToInt(evenStint);
    // Only at the start: a planned set other than the first option goes with a full tank, while a
    // team rated 0.8 or more rounds the even stint down instead of up.
    if (MathUtility::IsZero(progress)) {
        if (tyres.compound != GetCompoundForOption(TyreOption::First))
            laps = car->timeCosts->fuel.maxLaps;
        else if (GetStrategyValue() >= 0.8f)
            laps = Math::FloorToInt(evenStint);
    }
    // Fuel beyond the life of the planned tyres would only be carried to the next tyre stop.
    return std::min(laps, Math::FloorToInt(tyres.GetLifeIn(session.GetLapMetres())));
}

void PitStrategy::SetShortRun() {
    car->timeCosts->fuel.SetFuelForLaps(kShortRunFuelLaps);
    car->runState->SetFinishLap(1);
}

// A pit entry at index 3 gives -2, so the result goes through StepIndex before it is compared with
// a point's index.
int PitStrategy::GetDecisionPointIndex() {
    return GetSessionRacingLine().StepIndex(RaceSession::Current().GetTrackLayouts().pitEntryIndex -
                                            kDecisionPointLead);
}

void PitStrategy::OnPathPoint(const TrackPathPoint& point) {
    const bool atTimingLine = point.kind == PathPointKind::TimingLine;
    const bool atDecisionPoint = point.index == GetDecisionPointIndex();
    if ((!atTimingLine && !atDecisionPoint) || car->IsPlayerCar()) return;

    const RaceSession& session = RaceSession::Current();
    // Comes before the racing-line test, so that a car crossing the timing line on another path
    // has its modes updated as well.
    if (session.IsRace() && atTimingLine) UpdateInstructions();
    if (!car->pathTracker->IsOnRacingLine()) return;

    // ShouldPit is tested last because it draws random numbers and sets pitReason, which should
    // happen only where a stop is possible.
    if (!session.IsRace())
        ConsiderEndingRun();
    else if (point.index != 0 && session.GetLapsRemaining() > 1 && ShouldPit(atDecisionPoint))
        PlanPitStop();
}

// Acts only on an untimed lap after at least one lap has been recorded, so a flying lap is not
// broken off.
void PitStrategy::ConsiderEndingRun() {
    if (!car->drivingStateMachine->IsState(DrivingStateId::UntimedLap) || !car->lapTiming->HasLaps()) return;
    if (car->runState->IsFinished() || WeatherRequiresChange(car->pitState->GetTyres(), true)) car->runState->CallIn();
}

void PitStrategy::UpdateInstructions() {
    if (car->IsPlayerCar()) return;
    CarTimeCosts& costs = *car->timeCosts;
    if (car->sessionStateMachine->IsInPitCategory() || car->lapTiming->finished ||
        RaceSession::Current().IsFullyNeutralised()) {
        costs.drivingStyle.SetMode(DrivingStyle::BackUp);
        costs.fuel.SetMode(FuelMode::Low);
    } else {
        costs.drivingStyle.ChooseMode();
        costs.fuel.ChooseMode();
    }
}

// The order of the tests decides which reason is recorded when several apply: tyres, then weather,
// then fuel. With 6000 m to the next chance, a 5000 m lap and extraTyreLap set, tyres good for
// 10500 m already call for a stop. pitReason keeps its old value when the answer is false.
bool PitStrategy::ShouldPit(bool atDecisionPoint) {
    if (car->drivingStateMachine->IsInRetirementStates()) return false;

    const FuelTimeCost& fuel = car->timeCosts->fuel;
    const float distance = GetDistanceToNextStopChance();
    const float tyreReserve = extraTyreLap ? GetSessionRacingLine().GetLength() : 0;
    if (car->pitState->GetTyres().GetRemainingDistance() < distance + tyreReserve || IsLastStopDue())
        pitReason = PitReason::TyreWear;
    else if (atDecisionPoint && IsWeatherStopDue())
        pitReason = PitReason::Weather;
    else if (fuel.refuellingAllowed && distance > fuel.fuel)
        pitReason = PitReason::Fuel;
    else
        return false;
    return true;
}

/// Tyres that will not reach the flag are changed while there is still time to gain from a sprint on soft ones.
bool PitStrategy::IsLastStopDue() const {
    const RaceSession& session = RaceSession::Current();
    // A lap count of 11 gives 5. The window is then certain with 4 laps left, has a chance of 0.8
    // with 5 and of 0.2 with 6, drawn afresh at each call.
    const int sprintLaps = DesignData::GetForGameLength().FirstOptionTyres.GetLapCount() / 2;
    const int lapsLeft = session.GetLapsRemaining();
    const float draw = RandomUtil::Value();
    const bool inWindow = lapsLeft == sprintLaps - 1 || (lapsLeft == sprintLaps && draw < 0.8f) ||
                          (lapsLeft == sprintLaps + 1 && draw < 0.2f);
    return inWindow &&
           car->pitState->GetTyres().GetRemainingDistance() < session.GetLapMetres() * static_cast<float>(lapsLeft - 1);
}

/// A few cars gamble a lap early and a few hang on a lap late, so that the field does not all come in together.
bool PitStrategy::IsWeatherStopDue() const {
    const RaceSession& session = RaceSession::Current();
    const TyreSet& tyres = car->pitState->GetTyres();
    if (session.GetLapsRemaining() < 2 || !WeatherRequiresChange(tyres, true)) return false;

    // Once the leader is near the line, the lap about to begin is the one that matters.
    const int lap = session.currentLap + (IsLeaderNearLine() ? 1 : 0);
    const TyreTread fitted = tyres.GetTreadType();
    const float draw = RandomUtil::Value();
    // On the right tread, only a car below fifth place on treaded tyres may stop early, with a
    // chance of 0.2, if the next lap asks for another tread. On the wrong tread the chance is 0.8,
    // and it becomes certain if the lap before already asked for something else, so nobody hangs
    // on for long.
    const bool due = fitted == GetTreadForLap(lap) ? fitted != TyreTread::Slick && car->GetPosition() > 5 &&
                                                         fitted != GetTreadForLap(lap + 1) && draw < 0.2f
                                                   : draw < 0.8f || (lap > 1 && fitted != GetTreadForLap(lap - 1));
    // Even a stop that is due is dropped while the fitted tread is still the best choice.
    return due && fitted != TyreTimeCost::ChooseBestTread();
}

// Measures to the decision point, on to the start of the line, then one full lap. On a 5000 m line
// with the decision point at 4700 m, a car at 4000 m gets 700 + 300 + 5000 = 6000 m. It counts
// from the last point passed, so the result errs slightly long.
float PitStrategy::GetDistanceToNextStopChance() const {
    const TrackPath& line = GetSessionRacingLine();
    const int decisionPoint = GetDecisionPointIndex();
    const int lastPoint = car->pathTracker->GetFollower(PathId::RacingLine).lastPointIndex;
    return TrackPathUtility::GetLengthBetween(line, lastPoint, decisionPoint) +
           TrackPathUtility::GetLengthBetween(line, decisionPoint, 0) + line.GetLength();
}

void PitStrategy::PlanPitStop() {
    if (car->drivingStateMachine->IsInRetirementStates()) return;

    CarRunState& run = *car->runState;
    const CarTimeCosts& costs = *car->timeCosts;
    run.AddPitJob(PitJob::Tyres);
    if (costs.fuel.refuellingAllowed) run.AddPitJob(PitJob::Fuel);
    if (costs.carCondition.NeedsService() && !RaceSession::Current().raceControl.featuredCars.Contains(*car))
        run.AddPitJob(PitJob::Repair);

    // One draw picks the variant. A strong team gets Fast below 0.2, Safe from there to 0.3 and
    // Balanced above; a weaker one gets Fast below 0.1 and Safe up to 0.4.
    const bool strongTeam = GetStrategyValue() >= 0.5f;
    const float draw = RandomUtil::Value();
    if (draw < (strongTeam ? 0.2f : 0.1f))
        stopVariant = StopVariant::Fast;
    else
        stopVariant = draw < (strongTeam ? 0.3f : 0.4f) ? StopVariant::Safe : StopVariant::Balanced;
    // Requested last, when the list of jobs is complete.
    run.RequestPitStop();
}

void PitStrategy::ConsiderNeutralisedStop() {
    if (car->IsPlayerCar()) return;

    const RaceSession& session = RaceSession::Current();
    const TyreSet& tyres = car->pitState->GetTyres();
    const FuelTimeCost& fuel = car->timeCosts->fuel;
    const float raceLeft = Math::Clamp01(1 - car->pathTracker->GetRaceProgress()) * session.GetLapMetres() *
                           static_cast<float>(session.totalLaps);
    // A stronger team stops with more life left, but both tests must hold: below the threshold and
    // unable to reach the finish. With 50 laps of 5000 m at progress 0.8, that means less than
    // 50000 m.
    const float threshold = GetStrategyValue() >= 0.5f ? 0.55f : 0.35f;
    const bool forTyres = tyres.condition < threshold && tyres.GetRemainingDistance() < raceLeft;
    const bool forFuel = fuel.refuellingAllowed && fuel.GetFuelFraction() < threshold && fuel.fuel < raceLeft;
    if (forTyres || forFuel) PlanPitStop();
}

// The result stands until the next roll, so ShouldPit applies the same margin at each point in
// between.
void PitStrategy::RollExtraTyreLap() {
    extraTyreLap = RandomUtil::Value() < (GetStrategyValue() > 0.5f ? 0.15f : 0.3f);
}

void PitStrategy::Serialise(Archive& archive) {
    // The offset is saved as a number, so loading does not need to work it out from the chassis
    // again.
    archive("car", car)("extraTyreLap", extraTyreLap)("tyreLifeOffset", tyreLifeOffset);
    archive.Enum("pitReason", pitReason, PitReason::Start);
    archive.Enum("stopVariant", stopVariant, StopVariant::Fast);
}

}  // namespace undercut
