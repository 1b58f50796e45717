/*
 * Keeps the two cars that bound a championship, the reference and the weakest, as state shared by
 * all callers, and turns a performance record into corner speeds and lap times. ComputeRange
 * derives both cars from the tuning, while RestoreRange puts back a saved pair. Evaluate reads
 * that pair, so one of the two has to run before corner speeds mean anything.
 */
#include "model/race/costs/CarTimeCost.h"

#include "base/Math.h"
#include "model/car/CarStatBlock.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/track/TrackPathPoint.h"
#include "model/race/track/pace/LapTimeEstimator.h"
#include "model/race/tuning/DesignData.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

/// The share of the cornering speed at which the tightest and the widest corner of a class are taken.
struct CornerClassRow {
    PerformanceKind kind;
    float minGrip, maxGrip;
};

constexpr std::array<CornerClassRow, 3> kCornerClasses{{
    {PerformanceKind::LowSpeedCorners, 0.24f, 0.4f},
    {PerformanceKind::MediumSpeedCorners, 0.44f, 0.6f},
    {PerformanceKind::HighSpeedCorners, 0.68f, 0.76f},
}};
constexpr float kCorneringShareOfTopSpeed = 0.9f;

CarStatBlock referenceCar;
CarStatBlock weakestCar;

// Tiers count from 0. The top tier and unknown tiers cost nothing, which GetLossFraction turns
// into no loss.
float GetTierTimeCost(const CarStatsSettings& settings, int tier) {
    return tier == 1 ? settings.Tier2TimeCost : tier == 2 ? settings.Tier3TimeCost : 0;
}

}  // namespace

// The record's cornering value is a fraction between the two cars, while its top speed is already
// in metres per second. With an ability of 0.8, a low-speed corner of class fraction 0.5 gives a
// grip of 0.24 + 0.16 * 0.4 = 0.304. At a top speed of 90 the corner is taken at 0.304 * 81, about
// 24.6 m/s.
float CarTimeCost::Evaluate(const CarStatBlock& record, const TrackCorner& corner) {
    const CornerClassRow& row = kCornerClasses.at(static_cast<std::size_t>(corner.speedClass));
    const float ability = Math::Lerp(weakestCar[row.kind], referenceCar[row.kind], record[row.kind]);
    const float grip = Math::Lerp(row.minGrip, row.maxGrip, ability * corner.classFraction);
    return grip * (record[PerformanceKind::TopSpeed] * kCorneringShareOfTopSpeed);
}

float CarTimeCost::EstimateLapSeconds(const CarStatBlock& record, const TrackLayouts& layouts) {
    return static_cast<float>(LapTimeEstimator::EstimateLapTime(record, layouts).TotalSeconds());
}

void CarTimeCost::ComputeRange(int tier, const TrackLayouts& layouts) {
    const CarStatsSettings& settings = DesignData::Current().CarStats;
    referenceCar.values = {GameUtility::MphToMetresPerSecond(settings.TopSpeedMph),
                           settings.Acceleration,
                           settings.Braking,
                           settings.LowSpeedCorners,
                           settings.MediumSpeedCorners,
                           settings.HighSpeedCorners};
    // The estimates below read the weakest car as the last range left it, which is therefore saved with the game.

    const float tierLoss =
        CarTimeCosts::GetLossFraction(GetTierTimeCost(settings, tier), EstimateLapSeconds(referenceCar, layouts));
    // Applied before the gap is worked out, so the second estimate times the reference car as
    // already slowed by its tier. A cost of 2 s on a lap of 98 s loses 1 - 98 / 100 = 0.02.
    referenceCar.Scale(1 - tierLoss);

    const float gap =
        CarTimeCosts::GetLossFraction(settings.MinPerformanceTimeCost, EstimateLapSeconds(referenceCar, layouts));
    const float cornering = settings.CorneringPerformanceScalar;
    const std::array scalars{settings.TopSpeedPerformanceScalar,
                             settings.AccelerationPerformanceScalar,
                             settings.BrakingPerformanceScalar,
                             cornering,
                             cornering,
                             cornering};
    // The scalars must stand in the order of the record's values. A gap of 0.05 with a scalar of 2
    // puts the weakest car at 0.9 of the reference, and a scalar of 0 leaves the two equal.
    for (std::size_t kind = 0; kind < scalars.size(); ++kind)
        weakestCar.values[kind] = referenceCar.values[kind] * (1 - gap * scalars[kind]);
}

void CarTimeCost::RestoreRange(const CarStatBlock& reference, const CarStatBlock& weakest) {
    referenceCar = reference;
    weakestCar = weakest;
}

const CarStatBlock& CarTimeCost::GetReference() {
    return referenceCar;
}

const CarStatBlock& CarTimeCost::GetWeakest() {
    return weakestCar;
}

}  // namespace undercut
