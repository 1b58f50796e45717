#pragma once

#include "model/ModelObject.h"
#include "model/race/tyres/TyreTypes.h"

#include <array>
#include <limits>
#include <vector>

namespace undercut {

class DriverCar;

/// The laps that a car drove on one set of tyres and one set-up.
struct SetupRunRecord {
    void Fill(const DriverCar& car);
    void AddLap(float lapTime, float conditionAfterLap);
    void Serialise(Archive& archive);

    TyreCompoundType compound = TyreCompoundType::Softs;
    float tyreCondition = 0;
    int gearSetting = 1;
    int aeroSetting = 2;
    int laps = 0;
    float totalTime = 0;
    float averageTime = 0;
};

/// The runs of the player's two seats over a weekend, for comparing set-ups.
class SetupRunHistory : public ModelObject {
public:
    void ClearRuns();
    /// Forgets the best laps as well.
    void Reset();
    void OnNextEvent();
    void OnWeekendPrepared();

    // Both ignore the cars of other teams.
    void StartRun(const DriverCar& car);
    void RecordLap(const DriverCar& car, float lapTime, float tyreCondition);

    /// The runs of the player's seat with the car's seat number, oldest first.
    const std::vector<SetupRunRecord>& GetRuns(const DriverCar& car) const;
    float GetBestLap(const DriverCar& car) const;
    bool HasBestLap(const DriverCar& car) const;

    void Serialise(Archive& archive) override;

private:
    static constexpr float kNoLap = std::numeric_limits<float>::max();

    std::array<float, 2> bestLapTimes{kNoLap, kNoLap};
    std::array<std::vector<SetupRunRecord>, 2> runs;
};

}  // namespace undercut
