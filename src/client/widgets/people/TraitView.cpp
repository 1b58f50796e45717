/*
 * Draws traits as an icon, a full description, a popup and a row in a list of changes. A pressed
 * TraitChangeRow opens TraitPopup, which passes the trait to its TraitView. SetTrait asks the
 * driver whether the trait is in force, while SetComingTrait takes it as given; both end in
 * ShowContent, which does the drawing.
 */
#include "client/widgets/people/TraitView.h"

#include "client/ui/ScreenKit.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/art/Sprites.h"
#include "model/people/drivers/Driver.h"
#include "model/people/traits/TraitEntry.h"
#include "model/people/traits/TraitManager.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

Color GetTraitColour(const TraitEntry& trait) {
    return trait.definition->isPositive ? UiPalette::Positive : UiPalette::Negative;
}

// Tells an empty slot beside other traits from a driver without a single one, which SetTrait words
// differently.
bool HoldsAnyTrait(const Driver& driver) {
    for (int slot = 0; slot < PersonTraits::kSlotCount; ++slot) {
        if (driver.traits.GetTraitInSlot(slot)) return true;
    }
    return false;
}

}  // namespace

REGISTER_BEHAVIOUR(TraitIconView);
REGISTER_BEHAVIOUR(TraitView);
REGISTER_BEHAVIOUR(TraitPopup);
REGISTER_BEHAVIOUR(TraitChangeRow);

void TraitIconView::Wire(Fields& fields) {
    WIRE(fields, image, inactiveObject);
}

void TraitIconView::Setup(TraitId id, bool active) {
    constexpr float kInactiveAlpha = 0.5f;

    image->SetSprite(Sprites::Trait(id));
    image->SetAlpha(active ? 1 : kInactiveAlpha);
    inactiveObject->SetActive(!active);
}

void TraitView::Wire(Fields& fields) {
    WIRE(fields, emptyObject, emptyText, contentObject, traitIcon, nameText, kindText, descriptionText, statusText,
         attributeRow, marketabilityRow, wageRow, attributeText, marketabilityText, wageText);
}

void TraitView::SetTrait(const TraitEntry* trait, Driver& driver) {
    emptyObject->SetActive(!trait);
    contentObject->SetActive(trait != nullptr);
    // The content labels are left as they were, since their parent object has just been hidden.
    if (!trait) return LocalisedText::SetText(HoldsAnyTrait(driver) ? "Trait.Empty" : "Trait.None", emptyText);
    ShowContent(*trait, driver, driver.traits.HasTrait(trait->GetId()));
}

// The driver need not hold the trait yet. Asking them, as SetTrait does, would fade the icon and
// give the status as over.
void TraitView::SetComingTrait(const TraitEntry& trait, Driver& driver) {
    emptyObject->SetActive(false);
    contentObject->SetActive(true);
    ShowContent(trait, driver, true);
}

void TraitView::ShowContent(const TraitEntry& trait, Driver& driver, bool inForce) {
    const TraitDefinition& definition = *trait.definition;
    traitIcon->Setup(definition.id, inForce);
    nameText->SetText(trait.GetNameText());
    kindText->SetText(trait.GetCategoryText());
    descriptionText->SetText(GameUtility::StripTags(trait.GetDescriptionText(driver)));
    statusText->SetText(inForce ? trait.GetStatusText(driver) : Localisation::GetText("Trait.Status.Over"));

    // An effect of zero hides its whole row, so the zero written to its label further down is not
    // seen.
    attributeRow->SetActive(definition.attributeBonus != 0);
    marketabilityRow->SetActive(definition.marketabilityBonus != 0);
    wageRow->SetActive(definition.contractValueChange != 0);
    GameUtility::SetSignedIntText(attributeText, definition.attributeBonus);
    GameUtility::SetSignedIntText(marketabilityText, definition.marketabilityBonus);
    // Only a rise gets a sign here. A change of 5000 is given a plus in front of the formatted
    // amount; a negative one goes to the formatter with nothing added.
    const std::string sign(definition.contractValueChange > 0 ? UiPalette::PlusText : "");
    wageText->SetText(sign + GameUtility::FormatCurrencyLong(definition.contractValueChange));
    // The colour follows the trait as a whole, not the sign of each number: a negative bonus on a
    // positive trait still takes the positive colour.
    for (Label* text : {nameText, attributeText, marketabilityText, wageText}) text->SetColour(GetTraitColour(trait));
}

void TraitPopup::Wire(Fields& fields) {
    // The base panel wires its own fields first; this override would otherwise replace that step.
    AnimatedPanel::Wire(fields);
    WIRE(fields, view, closeButton);
    closeButton->OnClick(*this, [this] { Hide(); });
}

void TraitPopup::Show(const TraitEntry& trait, Driver& driver) {
    view->SetTrait(&trait, driver);
    ShowPanel();
}

void TraitPopup::ShowComing(const TraitEntry& trait, Driver& driver) {
    view->SetComingTrait(trait, driver);
    ShowPanel();
}

void TraitChangeRow::Wire(Fields& fields) {
    WIRE(fields, traitIcon, nameText, changeText, button);
}

void TraitChangeRow::Setup(TraitId id, Driver& driver, bool gained) {
    // The id must belong to a known trait, as the entry is used without a further check.
    const TraitEntry& trait = Required(TraitManager::GetEntryById(id));
    traitIcon->Setup(id, gained);
    nameText->SetText(trait.GetNameText());
    // A lost trait is greyed whether it was good or bad; only a gained one takes the colour of its
    // kind.
    nameText->SetColour(gained ? GetTraitColour(trait) : UiPalette::Disabled);
    LocalisedText::SetText(gained ? "Trait.Change.Gained" : "Trait.Change.Lost", changeText);
    // The handler keeps a reference to the entry, which must therefore outlive the row, and its
    // own Ref to the driver. Show looks up whether the driver holds the trait at the time of the
    // press, so a lost one opens as over unless it has come back.
    button->OnClick(*this,
                    [&trait, holder = Ref(&driver)] { PopupLayer::GetPopup<TraitPopup>().Show(trait, *holder); });
}

}  // namespace undercut
