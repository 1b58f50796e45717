#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// A needle and an arc that follow a slider whose value is in degrees.
class RadialGauge : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// 0 to 1 across the slider's range.
    void SetValue(float share);

private:
    void OnSliderChanged(float degrees);

    Ref<Graphic> needle;
    Ref<Slider> slider;
    Ref<Image> fill;  // Optional.
    bool invert = false;
    float angleOffset = 0;  // Degrees.
};

}  // namespace undercut
