#pragma once

#include <array>

#include "engine/UiFwd.h"

namespace undercut {

class RandomEventDefinition;
struct RandomEventEffect;
struct RandomEventOption;

/// One answer to a random event, with the first two of its effects in words and numbers.
class EventOptionOutcomeRow : public Behaviour {
public:
    void Wire(Fields& fields) override;

    void Show(const RandomEventDefinition& event, const RandomEventOption& option);

    Ref<Toggle> toggle;

private:
    static constexpr int kListedEffects = 2;

    static void ShowEffect(const RandomEventDefinition& event, const RandomEventEffect& effect, Label& name,
                           Label& value);

    Ref<Label> optionText;
    Ref<GameObject> effectsObject;
    std::array<Ref<GameObject>, kListedEffects> slots;
    std::array<Ref<Label>, kListedEffects> nameTexts, valueTexts;
};

}  // namespace undercut
