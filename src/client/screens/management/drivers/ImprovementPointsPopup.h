#pragma once

#include <array>

#include "client/ui/popups/AnimatedPanel.h"
#include "engine/UiFwd.h"
#include "model/people/drivers/DriverStats.h"

namespace undercut {

class Driver;
class DriverStatStepper;
class PersonCard;
class RatingGauge;

/// Spends a driver's development points. It works on copies, so nothing changes until the player confirms.
class ImprovementPointsPopup : public AnimatedPanel {
public:
    void Wire(Fields& fields) override;
    void ShowFor(Driver& shown);

private:
    void Reset();
    void OnStep();
    void ShowPointsLeft();
    void Confirm();
    std::vector<int> GetGains() const;

    Ref<PersonCard> personCard;
    Ref<DriverStatStepper> attributes;
    Ref<RatingGauge> developmentGauge;
    Ref<Label> pointsLeftText;
    Ref<Button> confirmButton, resetButton, cancelButton;

    Ref<Driver> driver;
    std::array<BoundedStat, DriverStats::kAttributeCount> copies;
    int pointsLeft = 0;
};

}  // namespace undercut
