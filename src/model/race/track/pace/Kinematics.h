#pragma once

#include "base/DateTime.h"

/// Uniformly accelerated motion, in metres and seconds. A distance of up to 1 m takes no time.
namespace undercut::Kinematics {

inline constexpr float NoSpeedLimit = 1'000'000;

float GetTime(float distance, float speed);
TimeSpan GetTimeToCover(float distance, float speed, float acceleration);
float GetAcceleration(float fromSpeed, float toSpeed, float distance);
float GetDistance(float fromSpeed, float toSpeed, float acceleration);
/// 0 when the car would stop before the distance is covered.
float GetSpeedAfter(float distance, float acceleration, float speed, float max = NoSpeedLimit, float min = 0);
/// The highest speed of a run that accelerates and then brakes; `deceleration` is negative.
float GetPeakSpeed(float distance, float acceleration, float deceleration, float fromSpeed, float toSpeed);

}  // namespace undercut::Kinematics
