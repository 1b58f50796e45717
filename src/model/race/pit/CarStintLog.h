#pragma once

#include "base/Ref.h"
#include "model/race/pit/PitReason.h"
#include "model/race/session/SessionTypes.h"
#include "model/race/tyres/TyreTypes.h"

#include <vector>

namespace undercut {

class Archive;
class DriverCar;

/// The laps between two visits to the pits.
struct StintRecord {
    void Serialise(Archive& archive);

    PitReason pitReason = PitReason::Start;  // Why the car stopped before this stint.
    SessionType sessionType = SessionType::Race;
    TyreCompoundType compound = TyreCompoundType::Softs;
    int laps = 0;
    bool tyresChanged = false;
};

/// The stints that a car has driven.
class CarStintLog {
public:
    void Bind(DriverCar& owner);
    void AddStint(PitReason pitReason, bool tyresChanged);
    void CountLap();

    std::vector<StintRecord> GetStints(SessionType sessionType) const;
    /// Null while the log is empty.
    const StintRecord* GetLastEntry() const;

    void Serialise(Archive& archive);

    std::vector<StintRecord> stints;

private:
    Ref<DriverCar> car;
};

}  // namespace undercut
