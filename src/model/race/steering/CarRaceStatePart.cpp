#include "model/race/steering/CarRaceStatePart.h"

#include <cmath>

#include "base/Archive.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/driving/CarDrivingState.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/steering/LateralProfile.h"

namespace undercut {

namespace {

constexpr float kCarInfluenceHeight = 0.8f;
constexpr float kObstructionFalloff = 0.1f;

/// Where a car that is about to join the racing line will be across it.
float GetMergingOffset(const RaceCar& other, float width) {
    const float offset = other.pathTracker->GetFollower(PathId::RacingLine).lateralOffset;
    return std::abs(offset) > 1 ? std::copysign(1 - 0.75f * width, offset) : offset;
}

}  // namespace

CarRaceStatePart::CarRaceStatePart(RaceCar& owner) : car(owner) {}

void CarRaceStatePart::SetEnabled(bool flag) {
    enabled = flag;
    if (enabled) OnEnable();
}

void CarRaceStatePart::AddCarInfluence(LateralProfile& desire, LateralProfile& obstruction,
                                       const RaceCar& other) const {
    const CarPathTracker& theirs = *other.pathTracker;
    const float width = other.GetWidthFraction();
    const float offset = theirs.GetLateralOffset();
    const bool merging = car->pathTracker->IsOnRacingLine() && theirs.IsMergingOntoRacingLine();
    obstruction.Spread(merging ? GetMergingOffset(other, width) : offset, 1, width, kObstructionFalloff);

    // The racing line runs from kerb to kerb, so the open side is judged against the middle of the road.
    const float openSide = offset < theirs.GetCurrentFollower().GetCentreOffset() ? 1 : -1;
    const bool wheelToWheel =
        car->drivingStateMachine->GetCurrent().IsSideBySide() && other.drivingStateMachine->GetCurrent().IsSideBySide();
    desire.SetPeak(wheelToWheel ? offset + openSide * 1.5f * width : openSide * 0.5f, kCarInfluenceHeight);
}

void CarRaceStatePart::Serialise(Archive& archive) {
    archive("enabled", enabled);
}

}  // namespace undercut
