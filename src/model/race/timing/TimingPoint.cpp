/*
 * Turns the moments at which cars pass one point into race gaps. RecordPassage files a car under
 * the laps it has completed, then writes gaps both to that car and to the one that passed before
 * it on the same lap. GetTimeGap and PassedAfter read only the latest stamp of each car, whatever
 * lap it belongs to. Init must size the passages before a car is recorded.
 */
#include "model/race/timing/TimingPoint.h"

#include <algorithm>
#include <cmath>

#include "base/Archive.h"
#include "base/MathUtility.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

void TimingPoint::Init(int laps) {
    Reset();
    passages.resize(static_cast<std::size_t>(laps) + 1);
}

void TimingPoint::Reset() {
    passages.clear();
    times = {};
}

void TimingPoint::RecordPassage(DriverCar& car) {
    CarLapTiming& timing = *car.lapTiming;
    // A broken car's clock has stopped, and would spoil the gaps of those around it.
    if (!timing.started || timing.finished || car.drivingStateMachine->IsInRetirementStates()) return;

    const float time = timing.sessionTime;
    times.at(car.id) = time;

    // A lapped car completes fewer laps, so it lands in an older entry and its gap to the leader
    // includes the lap it has lost.
    Passages& lap = passages.at(std::min(timing.laps.size(), passages.size() - 1));
    if (DriverCar* earlier = CurrentRaceCars().GetCar(lap.latestCarId)) {
        timing.gapAhead = time - lap.latestTime;
        earlier->lapTiming->gapBehind = timing.gapAhead;
    } else {
        lap.firstTime = time;
        timing.gapAhead = 0;
    }
    // For passages at 100, 101.5 and 103 seconds, the third car gets gapAhead 1.5 and gapToLeader
    // 3.
    timing.gapToLeader = time - lap.firstTime;
    lap.latestTime = time;
    lap.latestCarId = car.id;
}

float TimingPoint::GetTimeGap(const DriverCar& a, const DriverCar& b) const {
    const float first = times.at(a.id);
    const float second = times.at(b.id);
    // Zero marks a car without a passage, so subtracting it would give a false gap.
    if (MathUtility::IsZero(first) || MathUtility::IsZero(second)) return std::numeric_limits<float>::max();
    return std::abs(first - second);
}

bool TimingPoint::PassedAfter(const DriverCar& a, const DriverCar& b) const {
    const float first = times.at(a.id);
    const float second = times.at(b.id);
    return !MathUtility::IsZero(first) && !MathUtility::IsZero(second) && first > second;
}

void TimingPoint::Passages::Serialise(Archive& archive) {
    archive("firstTime", firstTime)("latestTime", latestTime)("latestCarId", latestCarId);
}

void TimingPoint::Serialise(Archive& archive) {
    archive("passages", passages)("times", times);
}

}  // namespace undercut
