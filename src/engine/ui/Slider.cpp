/*
 * Keeps a value within its range and publishes it to the visual as a share from 0 to 1. Drags and
 * code both pass through SetValueWithoutNotify, which rounds, clamps and writes the share;
 * SetValue adds the notification.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "engine/scene/Fields.h"

namespace undercut {

REGISTER_BEHAVIOUR(Slider);

void Slider::Wire(Fields& fields) {
    Selectable::Wire(fields);
    WIRE(fields, minimum, maximum, wholeNumbers, value);
    fields.On("drag", [this](const Value& share) {
        if (AcceptsInput()) SetNormalisedValue(share.ToFloat());
    });
    SetValueWithoutNotify(value);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compares the stored results: at a maximum of 10, asking for 12 notifies nobody.
    if (value != before) valueChanged.Emit(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Rounds first, so the clamp has the last word. The inner max keeps the bounds in order when
    // `maximum` is below `minimum`; the value is then `minimum`.
    value = std::clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minimum, std::max(minimum, maximum));
    SetProperty("share", GetNormalisedValue());
}

float Slider::GetNormalisedValue() const {
    // A range of 2 to 6 with value 3 gives 0.25. An empty range gives 0 instead of dividing by
    // zero.
    return maximum > minimum ? (value - minimum) / (maximum - minimum) : 0;
}
void Slider::SetNormalisedValue(float share) {
    SetValue(Math::Lerp(minimum, maximum, share));
}

void Slider::RemoveAllListeners() {
    valueChanged.Clear();
}

}  // namespace undercut
