/*
 * Fills a title card with the circuit, country and round of the player's current event. The work
 * happens each time the card is enabled, so it must be enabled again to show a later event.
 * Nothing is kept between showings.
 */
#include "client/widgets/art/VenueTitleCard.h"

#include "client/widgets/art/CircuitImage.h"
#include "client/widgets/art/SmallImages.h"
#include "engine/Ui.h"
#include "model/database/CountryCode.h"
#include "model/game/Game.h"
#include "model/race/tuning/DesignData.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/TextArgs.h"
#include "text/Localisation.h"

namespace undercut {

REGISTER_BEHAVIOUR(VenueTitleCard);

void VenueTitleCard::Wire(Fields& fields) {
    WIRE(fields, circuitImage, flag, roundText, nameText, countryText, lapsText, cornersText);
}

void VenueTitleCard::OnEnable() {
    // Without a game the card keeps whatever it showed before.
    if (!Game::HasGame()) return;
    const Championship& championship = Game::PlayerChampionship();
    const Circuit& circuit = *championship.GetCurrentEvent().circuit;

    circuitImage->SetCircuit(circuit);
    flag->SetCountry(circuit.GetCountryId());
    nameText->SetText(circuit.GetNameText());
    countryText->SetText(Localisation::GetEnumText(circuit.GetCountryId()));
    lapsText->SetText(std::to_string(DesignData::GetLapCount(circuit.lengthMiles)));
    cornersText->SetText(std::to_string(circuit.GetFirstFigure()));

    // The arguments are shared, so they are set just before the round text is fetched. The index
    // counts from 0: index 4 of 16 events gives 5 and 16.
    TextArgs::number = championship.currentEventIndex + 1;
    TextArgs::number2 = championship.GetEventCount();
    const bool isSeason = championship.GetEventCount() > 1;
    // A championship of a single event has no rounds to count, so its name stands there instead.
    roundText->SetText(isSeason ? Localisation::GetText("TitleCard.Round") : championship.GetLocalisedName());
}

}  // namespace undercut
