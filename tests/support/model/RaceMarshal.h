#pragma once

#include <array>
#include <string>

#include "model/race/cars/CarStates.h"
#include "support/model/WeekendReport.h"

namespace undercut {

class DriverCar;

/// Watches a session from the side of the track and writes what it sees into a report.
class RaceMarshal {
public:
    /// Call once for every second of the session.
    void Observe(WeekendReport& report);
    /// The place in which the car ended the race's first lap, 0 when it did not.
    int GetLap1Position(const DriverCar& car) const;

private:
    struct CarNotes {
        int secondsStanding = 0;
        int position = 0;  // At the last count of overtakes; 0 once the car has been in the pits since.
        bool reported = false;
        int lap1Position = 0;
    };

    static std::string FindFault(const DriverCar& car, CarNotes& notes);
    void CountOvertakes(WeekendReport& report);

    std::array<CarNotes, kMaxRaceCars> cars;
    int seconds = 0;
    bool neutralised = false;
};

}  // namespace undercut
