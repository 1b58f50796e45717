/*
 * Adds scouting details to the ordinary person card and shows whether prospects exist at all.
 * ProspectSlot accepts a missing prospect and switches between its card and an empty marker; with
 * one present it passes it to the card, which fills the inherited part before its own fields.
 * YoungDriverIndicator works alone and asks the current game.
 */
#include "client/widgets/people/YoungDriverPersonCard.h"

#include <fmt/format.h>

#include "client/ui/ScreenKit.h"
#include "model/game/Game.h"
#include "model/people/prospects/YoungDriverPool.h"

namespace undercut {

namespace {

// Turns ratings into image fills: a rating of 73 fills 0.73 of the image.
constexpr float kProspectScale = 100;

// The band picks both the wording and the colour, so the two agree.
void ShowProspectBand(Label* label, int band) {
    LocalisedText::SetText(fmt::format("Widget.Grade.{}", band), label);
    GameUtility::SetColour(label, UiPalette::GetScoutColour(band));
}

}  // namespace

REGISTER_BEHAVIOUR(YoungDriverPersonCard);
REGISTER_BEHAVIOUR(ProspectSlot);
REGISTER_BEHAVIOUR(YoungDriverIndicator);

void YoungDriverPersonCard::Wire(Fields& fields) {
    // Without this call the fields inherited from the person card would stay unwired, and
    // SetPerson relies on them.
    PersonCard::Wire(fields);
    WIRE_OPTIONAL(fields, categoryText, abilityText, talentText, workEthicText, characterText, charismaText, focusText,
                  abilityFill, talentFill, releasedMarker);
}

void YoungDriverPersonCard::SetProspect(YoungDriver& prospect) {
    SetPerson(prospect);
    GameUtility::SetEnumText(categoryText, prospect.prospectKind);
    // The cast drops the fraction, while the fill below keeps it: 73.9 reads 73 but fills 0.739.
    GameUtility::SetNumberText(abilityText, static_cast<int>(prospect.rating));
    GameUtility::SetNumberText(talentText, static_cast<int>(prospect.potential));
    GameUtility::SetColour(talentText, UiPalette::GetScoutColour(prospect.GetPotentialBand()));
    GameUtility::SetImageFill(abilityFill, prospect.rating / kProspectScale);
    GameUtility::SetImageFill(talentFill, prospect.potential / kProspectScale);
    ShowProspectBand(workEthicText, prospect.growthBand);
    ShowProspectBand(characterText, prospect.characterBand);
    ShowProspectBand(charismaText, prospect.marketabilityBand);
    GameUtility::SetNumberText(focusText, prospect.developmentPoints);
    GameUtility::SetActiveIfChanged(releasedMarker, prospect.viewed);
}

void ProspectSlot::Wire(Fields& fields) {
    WIRE(fields, button, card);
    WIRE_OPTIONAL(fields, emptyObject);
}

void ProspectSlot::SetProspect(YoungDriver* prospect) {
    card->SetActive(prospect != nullptr);
    GameUtility::SetActiveIfChanged(emptyObject, !prospect);
    button->SetInteractable(prospect != nullptr);
    // Without a prospect the hidden card keeps its previous contents, which are overwritten when
    // the next one is set.
    if (prospect) card->SetProspect(*prospect);
}

void YoungDriverIndicator::Wire(Fields& fields) {
    WIRE(fields, emptyObject, filledObject);
}

// Needs a game in progress. The pool is asked only here, so a change made while the object is
// enabled shows when it is next enabled.
void YoungDriverIndicator::OnEnable() {
    const bool hasAny = Game::Current().youngDrivers->HasAny();
    filledObject->SetActive(hasAny);
    emptyObject->SetActive(!hasAny);
}

}  // namespace undercut
