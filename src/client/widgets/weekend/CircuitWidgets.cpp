/*
 * Fills small widgets that describe a circuit: its picture, its heading, its key parts and two of
 * its figures. Most are handed a circuit by their caller; RaceWeekendRow can also fetch the one of
 * the current weekend when it is enabled. A free function writes the round number for any label.
 */
#include "client/widgets/weekend/CircuitWidgets.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/SmallImages.h"
#include "client/widgets/images/SpriteImages.h"
#include "model/database/Nationality.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/circuits/Circuit.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(CircuitFlagImage);
REGISTER_BEHAVIOUR(CircuitHeading);
REGISTER_BEHAVIOUR(KeyPartIcons);
REGISTER_BEHAVIOUR(RaceWeekendRow);

void CircuitFlagImage::Wire(Fields& fields) {
    WIRE(fields, image);
}

void CircuitFlagImage::SetCircuit(const Circuit& circuit) {
    image->SetSprite(SpriteLibrary::Get(SpriteCategory::Venues, circuit.GetImageName()));
}

void CircuitHeading::Wire(Fields& fields) {
    WIRE(fields, flag, titleText, countryText);
}

void CircuitHeading::SetCircuit(const Circuit& circuit) {
    // A temporary Nationality serves only to turn the country id into a name; the flag takes the
    // id directly.
    Nationality country;
    country.Set(circuit.GetCountryId());
    flag->SetCountry(circuit.GetCountryId());
    titleText->SetText(circuit.GetTitleText());
    countryText->SetText(country.GetName());
}

void KeyPartIcons::Wire(Fields& fields) {
    WIRE(fields, chips, icons, names, noneObject);
}

void KeyPartIcons::SetCircuit(const Circuit* circuit) {
    const std::vector<CarPartType> parts = circuit ? circuit->GetKeyParts() : std::vector<CarPartType>();
    // Chips, icons and names are parallel lists sharing one index. With three chips and two parts,
    // the third chip is hidden and its icon and name are left alone; parts beyond the last chip
    // are not shown.
    for (int i = 0; i < Count(chips); ++i) {
        At(chips, i)->SetActive(i < Count(parts));
        if (i >= Count(parts)) continue;
        At(icons, i)->SetIconIndex(At(parts, i));
        GameUtility::SetEnumText(At(names, i), At(parts, i));
    }
    // Only a known circuit without key parts says that there are none; a null circuit leaves this
    // hidden as well.
    noneObject->SetActive(circuit && parts.empty());
}

void RaceWeekendRow::Wire(Fields& fields) {
    WIRE(fields, cornersText, throttleText, followsSession);
}

void RaceWeekendRow::OnEnable() {
    // Without followsSession the row waits for a caller to use Setup. With it, enabling the row
    // during a weekend replaces whatever circuit Setup last showed.
    if (followsSession) Refresh();
}

void RaceWeekendRow::Refresh() {
    // The game is checked first, so the session is not asked for when no game exists.
    const RaceWeekend* weekend = Game::HasGame() ? RaceSession::Current().weekend.Get() : nullptr;
    if (weekend && weekend->circuit) Setup(*weekend->circuit);
}

void RaceWeekendRow::Setup(const Circuit& circuit) {
    GameUtility::SetNumberText(cornersText, circuit.GetFirstFigure());
    GameUtility::SetNumberTextWithSuffix(throttleText, circuit.GetSecondFigure());
    // The bands are set as properties beside the numbers, leaving their look to the layout.
    SetProperty("cornersBand", circuit.GetFirstFigureClass());
    SetProperty("throttleBand", circuit.GetSecondFigureClass());
}

void SetRoundText(Label* label, int eventIndex, int eventCount) {
    TextArgs::number = eventIndex + 1;
    TextArgs::number2 = eventCount;
    // A calendar of one event has its own text instead of a round count.
    LocalisedText::SetText(eventCount == 1 ? "Menu.SingleEvent" : "Weekend.Round", label);
}

}  // namespace undercut
