#pragma once

#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

namespace undercut {

class AnimatedNumberGauge;
class Driver;
class StaticIconImage;

/// The level and rank of one part of a driver's car.
class CarPartStatusIcon : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// A driver without a seat changes nothing.
    void Setup(const Driver& driver, bool animate, bool fromZero);

    CarPartType partType = CarPartType::None;

private:
    Ref<AnimatedNumberGauge> rankGauge;
    Ref<StaticIconImage> typeIcon;
    Ref<Label> typeNameText, levelText;
    Ref<GameObject> specMarker;
};

}  // namespace undercut
