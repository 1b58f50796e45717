#pragma once

#include "base/Ref.h"

namespace undercut {

class Archive;
class DriverCar;
struct TimeCostSettingsSet;

/// One of the things that slow a car, expressed in seconds per lap.
class CarTimeCostBase {
public:
    virtual ~CarTimeCostBase();

    virtual void Bind(DriverCar& car);
    /// Works out a cost that is fixed for the session.
    virtual void OnSessionStart() {}
    /// Works out a cost that changes as the car runs; called at every path point.
    virtual void UpdateCost() {}

    virtual void Serialise(Archive& archive);

    float total = 0;
    bool enabled = true;
    bool flagged = false;  // The car is crippled, and should let others by.

protected:
    static const TimeCostSettingsSet& GetSettings();

    Ref<DriverCar> owner;
};

}  // namespace undercut
