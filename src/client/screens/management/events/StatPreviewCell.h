#pragma once

#include "client/ui/AnimatedValue.h"
#include "engine/UiFwd.h"
#include "model/season/events/RandomEventEffect.h"

namespace undercut {

class RandomEventDefinition;

/// Shows what one effect of an answer would do, by counting from today's value to the new one. It changes nothing.
class StatPreviewCell : public Behaviour {
public:
    using EffectType = RandomEventEffect::Type;

    void Wire(Fields& fields) override;

    virtual bool CanShow(EffectType type) const = 0;
    void Show(const RandomEventDefinition& event, const RandomEventEffect& effect);

protected:
    void Update() override;

    /// `amount` is the effect's, rounded.
    virtual void Fill(const RandomEventDefinition& event, EffectType type, int amount) = 0;
    /// Draws the value that is being counted.
    virtual void UpdateDisplay(float /*value*/) {}
    void CountTo(float from, float to);
    /// Writes the change, green only for a gain.
    static void SetNumber(Label& changeText, bool percent, int amount);

private:
    Ref<Label> captionText;
    AnimatedValue animatedValue;
};

}  // namespace undercut
