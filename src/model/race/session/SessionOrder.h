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

    /// The nearest car ahead of `car` in the running order that is still in the race, past any that have retired and
    /// keep their places until the cars behind them pass their last timing point.
    static const DriverCar* GetRunningCarAhead(const DriverCar& car);
    /// The nearest car behind `car` in the running order that is still in the race.
    static const DriverCar* GetRunningCarBehind(const DriverCar& car);
    /// In a race: the car's gap ahead was timed to a car that has retired since, one between it and the running car
    /// ahead at its last timing point, so that gap is out of date until the next point.
    static bool IsTimedToRetiredCar(const DriverCar& car);
};

}  // namespace undercut
