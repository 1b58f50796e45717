#pragma once

#include "engine/ui/Selectable.h"

namespace undercut {

/// A value in a range: the kit's `Slider`, which the player drags, and its `Bar` and `Ring`, which only show it.
class Slider : public Selectable {
public:
    void Wire(Fields& fields) override;

    float GetValue() const { return value; }
    /// Clamps to the range, and notifies at once if that is a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float GetNormalisedValue() const;
    void SetNormalisedValue(float share);

    float GetMinimum() const { return minimum; }
    float GetMaximum() const { return maximum; }

    /// Makes `listener` the one listener of `owner`, so it is safe to call on every refresh.
    template <class Owner, class Listener>
    void OnChanged(Owner& owner, Listener listener) {
        valueChanged.Disconnect(owner);
        valueChanged.Connect(owner, std::move(listener));
    }
    void RemoveAllListeners() override;

    Signal<float> valueChanged;

private:
    float minimum = 0;
    float maximum = 1;
    float value = 0;
    bool wholeNumbers = false;
};

}  // namespace undercut
