/*
 * Adds up a car's risk of each kind of trouble whenever it reaches a new path point. Seven causes
 * give signed amounts, and their sum goes onto the running risk of each kind; only the pressure
 * cause differs between kinds. A risk grows or shrinks from point to point until ResetKind clears
 * it, and IsOverLimit compares it with the limit of its kind.
 */
#include "model/race/cars/CarIncidentLimits.h"

#include <fmt/ranges.h>
#include <algorithm>
#include <numeric>
#include <utility>

#include "base/Archive.h"
#include "base/Log.h"
#include "model/people/drivers/Driver.h"
#include "model/people/drivers/DriverStats.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/control/IncidentControl.h"
#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/weather/SessionWeather.h"
#include "model/race/weather/WeatherTypes.h"

namespace undercut {

namespace {

constexpr std::array<float, 3> kRiskLimits{1000, 1000, 400};  // By kind.
constexpr float kCloseGapSeconds = 2;
constexpr float kRiskySpeed = 50;  // m/s; below it a spin or a lock-up is less likely.

// Rain below the heavy level takes 2 off and heavier rain adds 2. With track water 0.5, light rain
// and wetness 0.4 the result is 0.5 - 2 + 0.2 = -1.3, which lowers the risk.
float WeatherRisk() {
    const SessionWeather& weather = *RaceSession::Current().weather;
    return weather.trackWater + (weather.firstLevel < RainLevel::Heavy ? -2.0f : 2.0f) + 0.5f * weather.wetness;
}

float TyreRisk(const TyreSet& tyres) {
    // Only tread that is lacking counts; a tyre with more than the conditions ask for earns no
    // credit. One step short at condition 0.6 gives 1 + 2 - 0.6 = 2.4.
    const int missingTread = static_cast<int>(PitStrategy::GetCurrentTread()) - static_cast<int>(tyres.GetTreadType());
    return static_cast<float>(std::max(missingTread, 0)) + 2 - tyres.condition;
}

float StyleRisk(DrivingStyle style) {
    switch (style) {
        case DrivingStyle::Attack: return 0.5f;
        case DrivingStyle::Neutral: return -0.05f;
        case DrivingStyle::BackUp: return -0.5f;
        default: return 0;
    }
}

float DriverRisk(const Driver& driver) {
    // Average focus of 0.5 is neutral; full focus gives -0.25 and none gives 0.25.
    return (0.5f - driver.stats.GetAttribute(DriverAttribute::Focus).GetNormalised()) * 0.5f;
}

float EngineRisk(FuelMode mode) {
    switch (mode) {
        case FuelMode::SuperOvertake: return 1;
        case FuelMode::Overtake: return 0.5f;
        case FuelMode::Low: return -1;
        default: return 0;
    }
}

float DrivingStateRisk(DrivingStateId state) {
    switch (state) {
        case DrivingStateId::Racing: return -0.2f;
        case DrivingStateId::Attack: return 5;
        case DrivingStateId::Defend: return 4;
        case DrivingStateId::Neutralised: return -10;
        default: return 0;
    }
}

float PressureRisk(const DriverCar& car, RiskKind kind) {
    const CarLapTiming& timing = *car.lapTiming;
    float risk = 0;
    // The leader counts as pressed from this side too, whatever its gap ahead says. Close cars on
    // both sides add up to 0.5.
    if (timing.gapToLeader <= 0 || timing.gapAhead < kCloseGapSeconds) risk += 0.25f;
    if (timing.gapBehind < kCloseGapSeconds) risk += 0.25f;
    if (kind != RiskKind::Incident && car.speed < kRiskySpeed) risk -= 1;
    return risk;
}

}  // namespace

CarIncidentLimits::CarIncidentLimits(DriverCar& owner) : car(owner) {}

void CarIncidentLimits::OnPathPoint(int pointIndex) {
    // A point reported twice in a row counts once. The index starts at 0, so a first report of
    // point 0 adds nothing.
    if (pointIndex == lastPointIndex) return;
    lastPointIndex = pointIndex;
    Accumulate();
}

void CarIncidentLimits::Accumulate() {
    const bool onTrack = car->pathTracker->IsOnRacingLine();
    // The order must match the labels in the log message of ResetKind. Six values are given; the
    // seventh slot, for pressure, is filled per kind in the loop below. Away from the racing line,
    // style, engine and pressure give small fixed reductions instead.
    std::array<float, kCauseCount> causes{
        WeatherRisk(),
        TyreRisk(car->pitState->GetTyres()),
        onTrack ? StyleRisk(car->timeCosts->GetDrivingStyleMode()) : -0.1f,
        DriverRisk(*car->driver),
        onTrack ? EngineRisk(car->timeCosts->fuel.mode) : -0.1f,
        DrivingStateRisk(car->drivingStateMachine->GetCurrentId()),
    };
    for (int kind = 0; kind < kKindCount; ++kind) {
        causes.back() = onTrack ? PressureRisk(*car, static_cast<RiskKind>(kind)) : -0.5f;
        for (int cause = 0; cause < kCauseCount; ++cause) causeTotals[kind][cause] += causes[cause];
        // The floor applies to the risk after all causes are summed: 0.3 with a sum of -1.3
        // becomes 0, not -1. The totals per cause have no floor, so they need not add up to the
        // risk.
        risks[kind] = std::max(risks[kind] + std::accumulate(causes.begin(), causes.end(), 0.0f), 0.0f);
    }
}

bool CarIncidentLimits::IsOverLimit(RiskKind kind) const {
    const auto index = static_cast<std::size_t>(kind);
    // A team that has lost one car is less likely to lose the other.
    const bool doubled = kind == RiskKind::Incident && IncidentControl::IsTeammateInRetirementStates(*car);
    // A risk exactly at its limit is not over it. For an incident the limit rises from 1000 to
    // 2000 while the team-mate is in a retirement state.
    return risks.at(index) > kRiskLimits.at(index) * (doubled ? 2.0f : 1.0f);
}

void CarIncidentLimits::ResetKind(RiskKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    risks.at(index) = 0;
    // Takes the totals for the log and zeroes them in one step, so the next build-up starts
    // afresh.
    const auto totals = std::exchange(causeTotals.at(index), {});
    Log::MessageFormat("Risk {} of {} came from weather, tyres, style, driver, engine, fights, pressure: {:.0f}", index,
                       car->name, fmt::join(totals, ", "));
}

void CarIncidentLimits::Serialise(Archive& archive) {
    archive("risks", risks)("causeTotals", causeTotals)("lastPointIndex", lastPointIndex);
}

}  // namespace undercut
