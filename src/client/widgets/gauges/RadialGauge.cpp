/*
 * Turns a needle and fills an arc from one slider: SetValue moves the slider, whose change event
 * does the drawing.
 */
#include "client/widgets/gauges/RadialGauge.h"

#include "client/ui/UiUtility.h"
#include "engine/Ui.h"

namespace undercut {

REGISTER_BEHAVIOUR(RadialGauge);

void RadialGauge::Wire(Fields& fields) {
    WIRE(fields, needle, slider, invert, angleOffset);
    WIRE_OPTIONAL(fields, fill);
    slider->OnChanged(*this, &RadialGauge::OnSliderChanged);
    OnSliderChanged(slider->GetValue());
}

void RadialGauge::SetValue(float share) {
    GameUtility::SetSliderNormalisedValue(slider, share);
}

void RadialGauge::OnSliderChanged(float degrees) {
    constexpr float kHalfTurn = 180;
    // Inversion and offset affect the needle alone: 30 degrees, inverted with an offset of 90,
    // points to 60 and fills a sixth.
    needle->GetGameObject().GetRect().SetRotation((invert ? -degrees : degrees) + angleOffset);
    if (fill) fill->SetFill(degrees / kHalfTurn);
}

}  // namespace undercut
