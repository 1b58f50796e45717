#pragma once

#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCostBase.h"

namespace undercut {

/// The driver's form on the day, drawn afresh every lap or so.
class DriverFormTimeCost : public CarTimeCostBase {
public:
    /// The kind of day that the driver is having.
    enum class Tier { None = 0, Poor = 1, Fair = 2, Good = 3 };

    void OnSessionStart() override;
    void UpdateCost() override;
    void Serialise(Archive& archive) override;

    float form = 0;  // 0 worst to 1 best.
    Tier formTier = Tier::None;

private:
    void Recalculate();
    void ApplyForm();
    void DrawForm();

    float formBias = 0;
    float distance = 0;  // Metres, like the next two.
    float nextChange = 0;
    float interval = 0;
};

/// The driver's skill.
class DriverPerformanceTimeCost : public CarTimeCostBase {
public:
    void OnSessionStart() override;
};

/// The driving style, which trades pace against tyre wear.
class DrivingStyleTimeCost : public CarTimeCostBase {
public:
    void SetMode(DrivingStyle newStyle);
    /// The choice of a computer-run team.
    void ChooseMode();

    void OnSessionStart() override;
    void UpdateCost() override;
    void Serialise(Archive& archive) override;

    DrivingStyle style = DrivingStyle::Neutral;
    float performance = 0;  // Share of full pace.
    float tyreWearRate = 1;

private:
    void ApplyStyle();
    DrivingStyle GetBestStyle() const;
};

/// The quality of the team's engineers.
class EngineerPerformanceTimeCost : public CarTimeCostBase {
public:
    void OnSessionStart() override;
};

}  // namespace undercut
