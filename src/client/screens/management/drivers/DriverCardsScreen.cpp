/*
 * Shows a card for each of the player's drivers and a button for each academy slot, which opens
 * the list of young drivers with that slot's prospect as its data. The wired fields set the number
 * of cards and slots, and a seat or slot number is an index into them.
 */
#include "client/screens/management/drivers/DriverCardsScreen.h"

#include "base/Lists.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/people/YoungDriverPersonCard.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/prospects/YoungDriverPool.h"
#include "model/people/team/Team.h"

namespace undercut {

REGISTER_BEHAVIOUR(DriverCardsScreen);

void DriverCardsScreen::Open() {
    UiManager& ui = UiManager::get_Instance();
    ui.IsCurrent(Screens::kDriverCards) ? ui.ReshowCurrentScreen() : ui.ShowScreen(Screens::kDriverCards);
}

void DriverCardsScreen::PlayCardAnimation(int seat) {
    if (auto* screen = UiManager::get_Instance().GetCurrent<DriverCardsScreen>())
        At(screen->cards, seat)->TriggerAnimation();
}

void DriverCardsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, cards, prospectSlots);
    for (int slot = 0; slot < Count(prospectSlots); ++slot) {
        // The prospect is looked up at the press, not at the wiring, so the list opens with
        // whoever holds the slot by then.
        At(prospectSlots, slot)->button->OnClick(*this, [slot] {
            UiManager::get_Instance().ShowScreenWithData(Screens::kYoungDriverList,
                                                         Game::Current().youngDrivers->GetProspect(slot));
        });
    }
}

void DriverCardsScreen::Show() {
    ScreenBase::Show();
    for (int seat = 0; seat < Count(cards); ++seat)
        At(cards, seat)->SetPerson(Game::PlayerTeam().GetSeatedDriver(seat));
    for (int slot = 0; slot < Count(prospectSlots); ++slot) {
        At(prospectSlots, slot)->SetProspect(Game::Current().youngDrivers->GetProspect(slot));
    }
}

}  // namespace undercut
