/*
 * Pictures the pit wall from first run to race, in an event with a team that refuels, and the
 * strategy screen of a default event for comparison. Sessions are fast-forwarded to the moments
 * wanted, and panels are closed with Back before the next one opens. Both areas depend on
 * finishing qualifying before ContinueTo can reach the screen after it.
 */
#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/control/SimplePopupPanel.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/cars/CarDetailPopup.h"
#include "harness/gallery/Gallery.h"
#include "model/car/Car.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"
#include "support/game/PitWallActions.h"

namespace undercut {

GALLERY_AREA(pitwall) {
    constexpr int kRefuellingTeam = 11, kRainArrives = 0;
    game.StartSingleEvent(kRefuellingTeam);
    PitWallActions::Open(game, 0);
    gallery.Take("RunTyres");
    PitWallActions::Confirm(game);
    game.FastForward(300);
    // A run's length follows the weather, so on a wet seed the car is still on its in-lap here.
    const DriverCar& firstCar = PitWallActions::GetCar(0);
    // Steps by 1 so as to stop soon after the car is Idle. The second test ends the wait when the
    // session finishes first.
    while (!firstCar.sessionStateMachine->IsState(CarSessionStateId::Idle) && !RaceSession::Current().finished)
        game.FastForward(1);
    PitWallActions::Open(game, 0);
    game.Click("Tab:setupSection");
    game.Click("aero3");
    gallery.Take("RunSetup");
    game.Back();
    game.Open(Screens::kTyreSelection);
    gallery.Take("QualifyingStints");
    game.Back();

    game.FinishSession();
    game.ContinueTo(Screens::kPostRace);
    gallery.Take("Grid");
    // Shown directly, so the picture doesn't depend on the game raising this popup by itself.
    PopupLayer::GetPopup<SimplePopupPanel>().Show();
    gallery.Take("Refuelling");
    game.AnswerPopups();
    PitWallActions::Open(game, 0);
    gallery.Take("StartTyres");
    game.Back();

    PitWallActions::StartRace(game);
    // Set once the race has started and before the 1100 below, so the stop, the stints and the
    // forecast are all pictured under this pattern.
    RaceSession::Current().weather->SetPattern(kRainArrives);
    game.FastForward(1100);
    game.AnswerPopups();
    PitWallActions::Open(game, 0);
    game.Press("repairToggle");
    gallery.Take("Stop");
    game.Back();
    RaceControlPanel::Open(PitWallActions::GetCar(1), true);
    gallery.Take("Instructions");
    game.Continue();

    // The same screen as in "QualifyingStints", now during the race; a different name keeps the
    // earlier file from being overwritten.
    game.Open(Screens::kTyreSelection);
    gallery.Take("Stints");
    game.ClickTab(Screens::kWeatherForecast);
    gallery.Take("Weather");
    game.ClickTab(Screens::kEventInfo);
    gallery.Take("Circuit");

    PopupLayer::GetPopup<CarDetailPopup>().Show(*PitWallActions::GetCar(0).teamCar);
    gallery.Take("CarDetail");
}

// Where the tank must last the race, the strategy screen says whether it does in each car's engine mode.
GALLERY_AREA(grid) {
    // No team is passed, unlike in the pitwall area, and the picture is of the form without
    // refuelling.
    game.StartSingleEvent();
    game.FinishSession();
    game.ContinueTo(Screens::kPostRace);
    gallery.Take("WithoutRefuelling");
}

}  // namespace undercut
