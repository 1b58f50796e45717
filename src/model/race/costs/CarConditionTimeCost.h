#pragma once

#include "model/race/costs/CarTimeCostBase.h"

namespace undercut {

/// The car's mechanical condition, which wears through a race and costs nothing until the car breaks.
class CarConditionTimeCost : public CarTimeCostBase {
public:
    /// Applies the wear of one simulation step.
    void Tick(float seconds);
    /// Breaks the car when next to no condition is left.
    void ApplyWear(float wear);
    void Repair();

    float GetRepairedCondition() const;
    /// The wear still to come could break the car.
    bool NeedsService() const;
    bool IsUntouched() const { return condition == startCondition; }
    /// Which of the six condition colours of the palette shows the condition; band 0 is the best.
    static int GetConditionBand(float value);
    int GetConditionBand() const { return GetConditionBand(condition); }

    void Bind(DriverCar& car) override;
    void OnSessionStart() override;
    void UpdateCost() override;
    void Serialise(Archive& archive) override;

    float condition = 1;  // 0 broken to 1 perfect.
    float startCondition = 1;
    int wearEvents = 0;
    float repairAmount = 0;

private:
    float GetWorkshopCondition() const;
    float DrawWearEvent() const;

    float wearTimer = 0;  // Seconds since the next wear event fell due.
    bool playerTeam = false;
};

}  // namespace undercut
