/*
 * Rations tyre failures with a random allowance for each third of a session. Prepare draws the
 * allowances, CanFail tests a car against the current third and remembers that third, and Consume
 * takes one failure from it.
 */
#include "model/race/tyres/TyreFailureSchedule.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/race/cars/CarIncidentLimits.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/session/RaceSession.h"

#include <algorithm>

namespace undercut {

int TyreFailureSchedule::GetSlotAt(float progress) {
    // A progress of 0.5 gives slot 1; a progress of 1 would give 3, so the clamp holds it in slot
    // 2.
    return std::clamp(Math::FloorToInt(progress * kSlotCount), 0, kSlotCount - 1);
}

void TyreFailureSchedule::Prepare() {
    // The upper bounds are 3, 2 and 1 for the successive thirds, and a draw of 0 rules failures
    // out.
    for (int i = 0; i < kSlotCount; ++i) slots[i] = RandomUtil::RangeInclusive(0, kSlotCount - i);
    currentSlot = 0;
}

bool TyreFailureSchedule::CanFail(const DriverCar& car) {
    constexpr float kMinSpeed = 20.1168f;  // 45 mph.
    RaceSession& session = RaceSession::Current();
    if (car.speed <= kMinSpeed || session.IsFinishing() || car.drivingStateMachine->IsInRetirementStates())
        return false;
    // Stored for Consume, which lowers the count without testing it and so must follow a true
    // result.
    currentSlot = GetSlotAt(session.GetProgress());
    return slots.at(currentSlot) > 0 && car.incidentLimits->IsOverLimit(RiskKind::Failure);
}

void TyreFailureSchedule::Consume() {
    --slots.at(currentSlot);
}

void TyreFailureSchedule::Serialise(Archive& archive) {
    archive("slots", slots);
    archive.InRange("currentSlot", currentSlot, 0, kSlotCount - 1);
}

}  // namespace undercut
