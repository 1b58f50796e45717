#pragma once

#include <vector>

#include "base/Ref.h"
#include "model/race/control/RaceControlPenalty.h"

namespace undercut {

class Archive;
class DriverCar;

/// The investigations that race control has opened on one car, and the course of the latest.
class RaceControlRecordList {
public:
    enum class State { None = 0, UnderInvestigation = 1, NoFurtherAction = 2, ServingPenalty = 3 };

    explicit RaceControlRecordList(DriverCar& owner);

    /// Dropped while another investigation is being handled.
    void Add(const RaceControlPenalty& record);
    void Update();

    State GetState() const { return state; }
    /// What the car's notice says. A penalty that must wait for green stays on it until it is served, although the
    /// stewards close their record at once and may look at the car again meanwhile.
    State GetNoticeState() const;
    /// An investigation is being handled.
    bool HasEntries() const { return state != State::None; }
    const RaceControlPenalty* GetCurrent() const;
    int GetCount() const { return static_cast<int>(records.size()); }

    void Serialise(Archive& archive);

private:
    void Decide();

    Ref<DriverCar> car;
    std::vector<RaceControlPenalty> records;
    State state = State::None;
    float timer = 0;  // Seconds left of the investigation, or of showing its outcome.
};

}  // namespace undercut
