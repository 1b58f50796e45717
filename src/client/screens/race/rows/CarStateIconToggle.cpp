/*
 * Shows a button on a car's row while the stewards have a notice about it, and fills the popup
 * behind that button. Update polls the notice state and acts only when it differs from shownState,
 * either filling the texts or dismissing the popup. Opening, closing and pausing are left to the
 * base class.
 */
#include "client/screens/race/rows/CarStateIconToggle.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarStateIconToggle);

void CarStateIconToggle::Wire(Fields& fields) {
    RaceInfoPopup::Wire(fields);
    WIRE(fields, openerText, titleText, bodyText);
}

void CarStateIconToggle::Initialise(DriverCar& newCar) {
    // Must come before the base call, which runs Dismiss: with None stored, that hides the button
    // left from the previous car.
    shownState = State::None;
    RaceInfoPopup::Initialise(newCar);
}

void CarStateIconToggle::Dismiss() {
    // A cleared notice goes away once it is closed, since Update does not show an unchanged state
    // again. An investigation or a penalty keeps its button and can be reopened.
    if (shownState == State::None || shownState == State::NoFurtherAction) openerButton->SetActive(false);
    RaceInfoPopup::Dismiss();
}

void CarStateIconToggle::Update() {
    RaceInfoPopup::Update();
    if (!car) return;
    const State state = car->raceControlRecords->GetNoticeState();
    if (std::exchange(shownState, state) == state) return;
    state == State::None ? Dismiss() : ShowState();
}

void CarStateIconToggle::ShowState() {
    struct Notice {
        const char* titleKey;
        const char* bodyKey;
        Color colour;
    };
    constexpr Notice kNotices[] = {
        {"Race.Stewards.Investigation", "Race.Stewards.Investigation.Body", UiPalette::IconHighlight},
        {"Race.Stewards.Cleared", "Race.Stewards.Cleared.Body", UiPalette::Positive},
        {"Race.Stewards.Penalty", "Race.Stewards.Penalty.Body", UiPalette::Negative},
    };
    // The table starts at UnderInvestigation, so its rows must follow the order of the states from
    // there on.
    const Notice& notice = At(kNotices, ToInt(shownState) - ToInt(State::UnderInvestigation));
    TextArgs::text2 = car->driver->lastName;
    bodyText->SetLiteralText(Localisation::GetText(notice.bodyKey));
    LocalisedText::SetText(notice.titleKey, titleText);
    LocalisedText::SetText(notice.titleKey, openerText);
    SetProperty("tone", notice.colour);
    openerButton->SetActive(true);
}

}  // namespace undercut
