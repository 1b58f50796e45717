#pragma once

#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"
#include "model/car/TeamCars.h"

#include <array>
#include <functional>

namespace undercut {

class CarPartSlotView;

/// What both of the player's cars have of one type of part, with buttons to step through the types.
class CarPartsOverviewPanel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetPartType(CarPartType type);

    std::function<void(CarPartType)> onChanged;

private:
    void Step(int direction);

    std::array<Ref<Label>, TeamCars::kCarCount> driverTexts;
    std::array<Ref<CarPartSlotView>, TeamCars::kCarCount> slotViews;
    Ref<Label> partTypeText;
    Ref<Button> previousButton, nextButton;
    CarPartType partType = CarPartType::Brakes;
};

}  // namespace undercut
