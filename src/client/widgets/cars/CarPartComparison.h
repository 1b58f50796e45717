#pragma once

#include "engine/UiFwd.h"
#include "model/car/CarPartType.h"

#include <array>

namespace undercut {

class Car;

/// How a change of parts has moved a car's chassis stats, and whether that won or lost an unlock.
class CarPartComparison : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Remembers the figures before the change.
    void Capture(const Car& watched);
    void Refresh();
    bool HasNewUnlocks() const;

private:
    struct Row {
        void Wire(Fields& fields);

        Ref<GameObject> changeObject, increaseArrow, decreaseArrow;
        Ref<Label> oldTotalText, newTotalText;
        int capturedTotal = 0;
        int capturedUnlocks = 0;
    };

    std::array<Row, kChassisStatCount> rows;
    Ref<const Car> car;
};

}  // namespace undercut
