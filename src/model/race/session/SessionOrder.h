#pragma once

#include "base/Ref.h"

#include <vector>

namespace undercut {

class DriverCar;
class RaceCarRegistry;

/// The two ways of putting a session's cars in order. Cars that cannot be told apart stay in registry order.
class SessionOrder {
public:
    /// By best lap, then by team and driver name; also sets each car's gaps.
    static void SortByBestLap(const RaceCarRegistry& registry, std::vector<Ref<DriverCar>>& order);
    /// By distance covered, and by race time once the flag is taken.
    static void SortByRaceOrder(const RaceCarRegistry& registry, std::vector<Ref<DriverCar>>& order);

    /// Whole laps that `car` has still to run to be where `reference` is; 0 before both have crossed the line, and the
    /// laps between them once both have taken the flag.
    static int GetLapsBehind(const DriverCar& car, const DriverCar& reference);
    /// In a race: the car has dropped behind the car now ahead of it since it passed the timing point that gave its
    /// gap to the leader, so that gap, still the one it had ahead of that car, is out of date until the next point.
    static bool HasLostPlaceSinceTimed(const DriverCar& car);
};

}  // namespace undercut
