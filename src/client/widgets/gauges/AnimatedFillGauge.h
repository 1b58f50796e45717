#pragma once

#include "client/ui/AnimatedValue.h"
#include "engine/UiFwd.h"

namespace undercut {

/// Two bars on a scale of 0 to 20 that fill one after the other, each with a counting number.
class AnimatedFillGauge : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// Starts both from empty.
    void SetValues(float firstValue, float secondValue);

protected:
    void Update() override;

private:
    struct Half {
        void Draw() const;

        Ref<Label> text;
        Ref<Image> fill;
        AnimatedValue value;
    };

    Half first;
    Half second;
};

}  // namespace undercut
