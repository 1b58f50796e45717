#pragma once

#include "client/ui/AnimatedValue.h"
#include "engine/UiFwd.h"

namespace undercut {

/// A ring or bar, coloured by how full it is, for a rating or a position; its optional text shows the ordinal.
class RatingGauge : public Behaviour {
public:
    void Wire(Fields& fields) override;

    /// `inverted` is for positions, where 1 is full. `shared` marks a tied position. A `max` of 0 changes nothing.
    void SetValue(bool inverted, bool shared, bool animate, bool fromZero, float value, float max);
    bool IsDone() const { return !share.IsAnimating(); }

protected:
    void Update() override;

private:
    Ref<Label> text;       // Optional.
    Ref<Image> fillImage;  // Optional.
    AnimatedValue share;
};

/// A bar for a position among a count, with its ordinal: first place is full and last place empty.
class AnimatedNumberGauge : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void SetValue(int position, int count, bool shared, bool animate, bool fromZero);
    /// Empties the bar and hides the text.
    void Clear();

protected:
    void Update() override;

private:
    // All optional.
    Ref<Label> text;
    Ref<Slider> slider;
    Ref<Graphic> tint;
    AnimatedValue share;
};

}  // namespace undercut
