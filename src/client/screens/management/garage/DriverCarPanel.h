#pragma once

#include "client/widgets/people/PersonCard.h"
#include "model/car/CarPartType.h"

#include <memory>

namespace undercut {

class Car;
class CarPart;
class CarPartComparison;
class CarPartSlotView;
class RatingGauge;
class TintedTextureImage;

/// One side of the fitting screen: a driver, and how their car stands with the part that is on it now.
class DriverCarPanel : public PersonCard {
public:
    void Wire(Fields& fields) override;

    /// Before any part is moved.
    void Setup(int seat, CarPartType type);
    void Refresh();
    /// Whether the change has earned the car an unlock.
    bool GetComparisonFlag() const;

    Ref<Toggle> toggle;

private:
    Ref<Label> levelSumText, conditionText;
    Ref<RatingGauge> rankGauge;
    Ref<TintedTextureImage> carImage;
    Ref<CarPartSlotView> slotView;
    Ref<CarPartComparison> comparison;

    Ref<Car> car;
    CarPartType partType = CarPartType::None;
    std::shared_ptr<const CarPart> previousPart;
};

}  // namespace undercut
