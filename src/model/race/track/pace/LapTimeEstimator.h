#pragma once

#include <optional>
#include <span>
#include <string>

#include "base/DateTime.h"

namespace undercut {

class CarStatBlock;
class TrackLayouts;
class TrackPath;
struct TrackCorner;
struct TrackPathPoint;

/// How long a car of a given performance needs for the current layout, worked out from corner to corner.
namespace LapTimeEstimator {

TimeSpan EstimateLapTime(const CarStatBlock& car, const TrackLayouts& layouts);
TimeSpan EstimateTime(const TrackPathPoint& from, const TrackPathPoint& to, const TrackLayouts& layouts,
                      const CarStatBlock& car);
/// A second opinion that adds up whole corners and straights, without the allowance for imperfect driving.
TimeSpan EstimateLapTimeByCorners(const CarStatBlock& car, const TrackLayouts& layouts);
/// The fastest, mean and slowest lap of the running session's field at its own pace, as hours:minutes:seconds;
/// none without a session on a track with cars.
std::optional<std::string> BuildLapTimeReport();

float GetCornerSpeed(const CarStatBlock& car, const TrackCorner& corner);
float GetSpeedAtPoint(const TrackPathPoint& point, const TrackPath& path, const CarStatBlock& car);

/// What driving through the pit lane costs against staying out. `pitCar` is the performance in the lane, if it differs.
TimeSpan GetPitTimeLoss(const TrackLayouts& layouts, const CarStatBlock& car, const CarStatBlock* pitCar,
                        float pitSpeed);
TimeSpan GetPitTimeLossSimple(const TrackLayouts& layouts, const CarStatBlock& car, float pitSpeed);
/// The speed limit at which the pit lane costs `targetSeconds`, within half a second where that is possible.
float FindPitSpeed(const TrackLayouts& layouts, const CarStatBlock& car, float targetSeconds);

}  // namespace LapTimeEstimator

}  // namespace undercut
