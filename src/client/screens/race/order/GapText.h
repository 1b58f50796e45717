#pragma once

#include <string>

namespace undercut {

class DriverCar;

/// How the race screens write the gap between two cars: in time, or in laps once one has been lapped.
class GapText {
public:
    /// `seconds` is the timed gap of `car` to `reference`, which runs ahead of it.
    static std::string Format(const DriverCar& car, const DriverCar& reference, float seconds, bool tenths);
    /// A gap of one or more whole laps.
    static std::string FormatLaps(int laps);
};

}  // namespace undercut
