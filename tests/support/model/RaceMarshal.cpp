/*
 * Watches every car of a session and adds what it sees to the report. Its notes on each car are
 * kept by car id between calls, and its timings hold only if it is called once per simulated
 * second. Faults are looked for in any session, while wet track, neutralisations and overtakes are
 * counted in races alone.
 */
#include "support/model/RaceMarshal.h"

#include <fmt/format.h>

#include <cmath>

#include "base/Lists.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/weather/SessionWeather.h"

namespace undercut {

namespace {

constexpr int kLongestStandSeconds = 60;
constexpr float kKerbOffset = 1.15f;       // Half widths from the middle of the road.
constexpr int kOvertakeCountSeconds = 20;  // Long enough for a fight side by side not to count twice.
constexpr float kWetTrack = 0.2f;

}  // namespace

void RaceMarshal::Observe(WeekendReport& report) {
    const RaceSession& session = RaceSession::Current();
    for (const DriverCar* car : session.cars) {
        CarNotes& notes = At(cars, car->id);
        const std::string fault = FindFault(*car, notes);
        // The exchange runs only when there is a fault, so a car is reported once, for the first
        // fault found.
        if (!fault.empty() && !std::exchange(notes.reported, true)) {
            const CarPathTracker& tracker = *car->pathTracker;
            report.faults.push_back(fmt::format("{} is {} after {} s, at point {} of path {}", car->name, fault,
                                                seconds, tracker.GetCurrentFollower().lastPointIndex,
                                                ToInt(tracker.GetCurrentPathId())));
        }
        // Zero takes the car out of the overtake count until a position is noted again, so places
        // gained on a car in the pits or in retirement are not overtakes.
        if (!car->pathTracker->IsOnRacingLine() || car->drivingStateMachine->IsInRetirementStates()) notes.position = 0;
        if (session.IsRace() && notes.lap1Position == 0 && car->lapTiming->GetLapCount() >= 1)
            notes.lap1Position = car->GetPosition();
    }

    ++seconds;
    if (!session.IsRace()) return;
    report.wet = report.wet || session.weather->trackWater > kWetTrack;
    // The exchange returns the old value and stores the new one, which the right-hand side then
    // reads. Only the change to neutralised counts, so a neutralisation lasting many seconds adds
    // one.
    if (!std::exchange(neutralised, session.IsFullyNeutralised()) && neutralised) ++report.neutralisations;
    if (seconds % kOvertakeCountSeconds == 0) CountOvertakes(report);
}

std::string RaceMarshal::FindFault(const DriverCar& car, CarNotes& notes) {
    const bool excused = !car.active || car.lapTiming->finished || car.drivingStateMachine->IsCrashedOrStopped() ||
                         car.sessionStateMachine->IsState(CarSessionStateId::Idle);
    // Moving or being excused resets the count, so a car is stuck at its 61st standing second in a
    // row.
    notes.secondsStanding = car.IsStationary() && !excused ? notes.secondsStanding + 1 : 0;
    if (notes.secondsStanding > kLongestStandSeconds) return "stuck";

    const PathFollower& follower = car.pathTracker->GetCurrentFollower();
    // The pit entry and the exit paths begin on the track, which is twice as wide as they are.
    const float limit = car.pathTracker->IsOnRacingLine() ? kKerbOffset : 3 * kKerbOffset;
    // Measured from the middle of the road, not from the path's own zero: an offset of 1.5 with
    // the centre at 0.3 is 1.2, just over the limit on the racing line.
    const float fromCentre = follower.lateralOffset - follower.GetCentreOffset();
    if (excused || std::abs(fromCentre) <= limit) return "";
    return fmt::format("off the road ({:.2f} half widths from the middle, in driving state {})", fromCentre,
                       ToInt(car.drivingStateMachine->GetCurrentId()));
}

int RaceMarshal::GetLap1Position(const DriverCar& car) const {
    return At(cars, car.id).lap1Position;
}

void RaceMarshal::CountOvertakes(WeekendReport& report) {
    const auto& order = RaceSession::Current().cars;
    // Compares each pair in the present order with the positions noted last time. If the car noted
    // third now leads the two noted first and second, that makes two overtakes. A noted position
    // of zero on either side rules the pair out.
    for (int ahead = 0; ahead < Count(order); ++ahead) {
        for (int behind = ahead + 1; behind < Count(order); ++behind) {
            const int passedFrom = At(cars, order[behind]->id).position;
            if (passedFrom > 0 && At(cars, order[ahead]->id).position > passedFrom) ++report.overtakes;
        }
    }
    // Noted only after all pairs are compared, since the loop above needs the old positions.
    for (const DriverCar* car : order) At(cars, car->id).position = car->GetPosition();
}

}  // namespace undercut
