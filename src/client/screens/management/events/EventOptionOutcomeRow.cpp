/*
 * Shows one answer to a random event: its text, and up to two of its effects as a name and a
 * coloured value. Show fills the slots and hides those without an effect, and ShowEffect decides
 * for each effect type how the amount is to be read and whether the result counts as good.
 */
#include "client/screens/management/events/EventOptionOutcomeRow.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/ui/ScreenKit.h"
#include "model/car/CarPart.h"
#include "model/people/Person.h"
#include "model/people/traits/TraitDefinitionTable.h"
#include "model/season/events/RandomEventDefinition.h"

namespace undercut {

REGISTER_BEHAVIOUR(EventOptionOutcomeRow);

void EventOptionOutcomeRow::Wire(Fields& fields) {
    WIRE(fields, toggle, optionText, effectsObject, slots, nameTexts, valueTexts);
}

void EventOptionOutcomeRow::Show(const RandomEventDefinition& event, const RandomEventOption& option) {
    optionText->SetText(LinkedTextHandler::WithoutLinks(Localisation::GetText(option.textKey)));
    effectsObject->SetActive(!option.effects.empty());
    // Effects after the second are not listed. The active flag that was just set also guards the
    // index, so an option with one effect never reads a second.
    for (int slot = 0; slot < kListedEffects; ++slot) {
        slots[slot]->SetActive(slot < Count(option.effects));
        if (slots[slot]->IsActiveSelf()) ShowEffect(event, option.effects[slot], *nameTexts[slot], *valueTexts[slot]);
    }
}

void EventOptionOutcomeRow::ShowEffect(const RandomEventDefinition& event, const RandomEventEffect& effect, Label& name,
                                       Label& value) {
    using Type = RandomEventEffect::Type;
    const int amount = Math::RoundToInt(effect.amount);
    // The sign decides unless a case below overrules it, and zero counts as good. Amounts that
    // serve as an index, as for DesignPoint, come out good in this way.
    bool isGood = effect.amount >= 0;
    GameUtility::SetEnumText(&name, effect.type);
    // Growth puts its own name in the value label, so the name label would repeat it. Setting the
    // flag both ways brings the label back when the row is used for another event.
    name.SetActive(effect.type != Type::Growth);
    switch (effect.type) {
        case Type::Money: {
            // Money takes the colour of its sign, so a cost-free answer reads neither good nor bad.
            const int money = Math::RoundToInt(effect.amount * 1'000'000);
            value.SetText(GameUtility::FormatCurrency(money));
            value.SetColour(GameUtility::GetAmountColour(money));
            return;
        }
        case Type::FuelRating:
        case Type::TyreRating: GameUtility::SetSignedIntTextWithSuffix(&value, amount); break;
        case Type::GainTrait:
        case Type::LoseTrait: {
            // For the two trait effects the rounded amount is a trait's id, which must exist in
            // the table.
            const TraitDefinition& trait = Required(TraitDefinitionTable::FindById(static_cast<TraitId>(amount)));
            LocalisedText::SetText(trait.GetNameKey(), &value);
            // Gaining a positive trait or losing a negative one is good; the other two
            // combinations are bad. Losing a negative trait compares false with false, which gives
            // true.
            isGood = trait.isPositive == (effect.type == Type::GainTrait);
            break;
        }
        case Type::LeaveTeam:
            value.SetLiteralText(event.subject ? event.subject->displayName : "");
            // A departure is shown as bad whatever the amount's sign.
            isGood = false;
            break;
        case Type::OfferPart:
            value.SetText(event.HasPart() ? Localisation::GetEnumText(event.offeredPart->type) : "");
            break;
        case Type::DesignPoint: GameUtility::SetEnumText(&value, At(kChassisStats, amount)); break;
        case Type::Growth: GameUtility::SetEnumText(&value, effect.type); break;
        default: GameUtility::SetSignedIntText(&value, amount, true);
    }
    value.SetColour(isGood ? UiPalette::Positive : UiPalette::Negative);
}

}  // namespace undercut
