#pragma once

#include "base/Ref.h"
#include "model/race/cars/CarStates.h"

#include <vector>

namespace undercut {

class Archive;
class DriverCar;

/// Plans mistakes over the slices of a race, favouring the wet ones, and deals them to cars that are in a fight.
class EventSchedule {
public:
    void Prepare();
    void Tick();
    bool TryTrigger();
    void ClearLists();

    void Serialise(Archive& archive);

    std::vector<int> slots;  // The events still allowed in each slice.

protected:
    struct Rules {
        int sliceCount;
        int maxRandomEvents;
        bool sparesTeammates;  // A team that has had one event is half as likely to have another.
        DrivingStateId state;
    };

    explicit EventSchedule(Rules scheduleRules);

private:
    void PlanWetSlices();
    bool Qualifies(const DriverCar& car) const;
    bool HasHadEvent(const DriverCar* car) const;

    Rules rules;
    float checkTimer = 0;
    std::vector<Ref<DriverCar>> usedCars;
};

/// Makes cars lose pace for a few seconds.
class BattleEventSchedule : public EventSchedule {
public:
    BattleEventSchedule();
};

/// Makes cars spin.
class TeammateEventSchedule : public EventSchedule {
public:
    TeammateEventSchedule();
};

}  // namespace undercut
