/*
 * Adds a proportional, an integral and a derivative term, keeping the last error and the running
 * integral between steps.
 */
#include "model/race/steering/LateralPidController.h"

#include <utility>

#include "base/Archive.h"
#include "base/Math.h"
#include "base/MathUtility.h"

namespace undercut {

namespace {

constexpr float kProportionalGain = 20;
constexpr float kIntegralGain = 20;
constexpr float kDerivativeGain = 10;
constexpr float kIntegralLimit = 90;

}  // namespace

float LateralPidController::Step(float error, float stepTime) {
    if (MathUtility::IsZero(stepTime)) return 0;
    // The limit stops a lasting error from winding the term up: at an error of 1 it grows by 20 a
    // second and stays at 90 after 4.5 seconds.
    integral = Math::Clamp(integral + kIntegralGain * error * stepTime, -kIntegralLimit, kIntegralLimit);
    const float change = error - std::exchange(previousError, error);
    return kProportionalGain * error + integral + kDerivativeGain * change / stepTime;
}

void LateralPidController::Serialise(Archive& archive) {
    archive.Finite("previousError", previousError).Finite("integral", integral);
}

}  // namespace undercut
