/*
 * Shows the player's two cars before the start and leads on to the track. Show fills the event
 * panel and one status panel per seat, and may put the refuelling popup on top. The continue
 * button goes through ReturnFalseHook, which changes screen only while the game is in the session
 * preparation state.
 */
#include "client/screens/race/control/PostRaceScreen.h"

#include "base/Lists.h"
#include "client/screens/race/control/CarRaceStatusPanel.h"
#include "client/screens/race/control/SimplePopupPanel.h"
#include "client/ui/ScreenKit.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "model/game/Game.h"
#include "model/game/GameStateManager.h"
#include "model/game/TutorialManager.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"

namespace undercut {

REGISTER_BEHAVIOUR(PostRaceScreen);

void PostRaceScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, eventPanel, carPanels);
}

void PostRaceScreen::Show() {
    ScreenBase::Show();
    SetTopBarSubtitle("PitWall.Grid.Start");
    eventPanel->ShowEvent(Game::PlayerChampionship());

    const RaceResultList* results = RaceSession::Current().weekend->results.GetLatest();
    for (int seat = 0; seat < Count(carPanels); ++seat) {
        // Both seats must have a car by now, as a missing one is not tolerated here.
        DriverCar& car = Required(Game::Current().raceCars->GetPlayerCar(seat));
        const RaceResultEntry* entry = results ? results->FindEntry(*car.driver) : nullptr;
        // Without a result list, or without an entry for this driver in it, the car's present
        // position stands in for the result.
        carPanels[seat]->Setup(car, entry ? entry->position : car.GetPosition());
    }

    // Refuelling is explained once per career, before its first race that allows it.
    const Game& game = Game::Current();
    // Both conditions on the game come before ShouldShowInfoPopup, so a single event or a
    // championship without refuelling never asks the tutorial.
    if (!game.IsSingleEvent() && Game::PlayerChampionship().rules.refuelling && game.tutorial->ShouldShowInfoPopup())
        PopupLayer::GetPopup<SimplePopupPanel>().Show();
}

bool PostRaceScreen::ReturnFalseHook() {
    if (GameStateManager::CurrentId() != GameStateId::SessionPrepare) return false;
    // The state moves on to the start as soon as the track is on show.
    UiManager::get_Instance().ShowScreen(Screens::kRace);
    return true;
}

}  // namespace undercut
