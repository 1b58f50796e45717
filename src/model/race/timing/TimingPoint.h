#pragma once

#include <array>
#include <vector>

#include "model/race/cars/CarStates.h"

namespace undercut {

class Archive;
class DriverCar;

/// One point of the racing line as a timing loop: the race's gaps come from when the cars pass it.
class TimingPoint {
public:
    /// Empties the point and makes room for a race of this many laps.
    void Init(int laps);
    void Reset();

    /// Stamps the car's time and updates its gaps against the cars that passed on the same lap.
    void RecordPassage(DriverCar& car);
    /// Seconds between the two cars' last passages; the largest float when one has none.
    float GetTimeGap(const DriverCar& a, const DriverCar& b) const;
    /// Whether `a` last passed after `b` did; false while either has not passed.
    bool PassedAfter(const DriverCar& a, const DriverCar& b) const;

    void Serialise(Archive& archive);

private:
    /// Gaps need only the first and the latest passage of each lap.
    struct Passages {
        void Serialise(Archive& archive);

        float firstTime = 0;
        float latestTime = 0;
        int latestCarId = -1;
    };

    std::vector<Passages> passages;           // By laps completed.
    std::array<float, kMaxRaceCars> times{};  // By car id; 0 before its first passage.
};

}  // namespace undercut
