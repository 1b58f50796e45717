#pragma once

#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

#include <array>

namespace undercut {

class Car;

/// One chassis stat: its total as pips in three tiers, each of which earns an unlock when it is full.
class CarCategoryTierBars : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetCar(const Car& car, ChassisStat stat);

private:
    std::array<Ref<GameObject>, 3> tiers;
    Ref<Label> totalText, unlockText;
};

/// A car's three chassis stats and what they have unlocked.
class CarStatTotalLabel : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetCar(const Car& car);

private:
    std::array<Ref<CarCategoryTierBars>, kChassisStatCount> tierBars;
};

}  // namespace undercut
