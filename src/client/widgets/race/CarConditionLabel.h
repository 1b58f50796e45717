/*
 * Declares a per-car widget that CarRowWidget::SetCar fills by calling the Refresh overridden
 * here.
 */
#pragma once

#include "base/Color.h"
#include "client/widgets/race/CarRowWidget.h"

namespace undercut {

/// The car's mechanical condition.
class CarConditionLabel : public CarRowWidget {
public:
    // Static, so the colour for a condition can be had without a widget.
    static Color GetColourFor(float condition);

    void Wire(Fields& fields) override;
    void Refresh() override;

private:
    Ref<Label> valueText;
    Ref<Label> outlookText;
    Ref<Image> colourGraphic;
    Ref<GameObject> warningObject;
};

}  // namespace undercut
