/*
 * Presses the controls that command one of the player's two cars, and touches the race model
 * directly only to find or unlock a car. The orders share one shape: open the pit wall for a seat,
 * choose tyres if any are given, then continue through the tabs. Starting the race stands apart,
 * and ends on the game's state instead of a screen.
 */
#include "support/game/PitWallActions.h"

#include <fmt/format.h>

#include "client/ui/navigation/ScreenNames.h"
#include "model/car/Car.h"
#include "model/game/GameStateManager.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceContext.h"
#include "model/race/costs/CarTimeCosts.h"

namespace undercut {

DriverCar& PitWallActions::GetCar(int seat) {
    return Required(CurrentRaceCars().GetPlayerCar(seat));
}

DriverCar& PitWallActions::GetUnlockedCarOnOrdinaryModes(int seat) {
    DriverCar& car = GetCar(seat);
    car.teamCar->UnlockAll();
    // Both modes are set outright after the unlocking, so the result does not depend on what the
    // car ran before.
    car.timeCosts->drivingStyle.SetMode(DrivingStyle::Attack);
    car.timeCosts->fuel.SetMode(FuelMode::Overtake);
    return car;
}

void PitWallActions::Open(GameDriver& game, int seat) {
    // The seat is not compared, so the pit wall must be left before it is opened for the other
    // car.
    if (game.GetScreenName() == Screens::kRaceControl) return;
    const bool isFirst = seat == 0;
    if (game.GetScreenName() == Screens::kPostRace) {
        game.Click(isFirst ? "firstCar/plan/controlButton" : "secondCar/plan/controlButton");
    } else {
        game.Step();  // The car's row follows its car a frame later.
        game.AnswerPopups();
        game.Click(isFirst ? "firstRow/controlButtons/controlButton" : "secondRow/controlButtons/controlButton");
    }
}

void PitWallActions::ChooseTyres(GameDriver& game, TyreOption tyre) {
    // The button's name carries the number of the enum value, so value 2 presses tyreOption2.
    // Reordering the enum would press the wrong button.
    game.Click(fmt::format("tyreOption{}", static_cast<int>(tyre)));
}

void PitWallActions::Confirm(GameDriver& game) {
    constexpr int kMostTabs = 3;
    // The screen is checked before each press, so one with fewer tabs does not pass a press on to
    // the screen behind it.
    for (int press = 0; press < kMostTabs && game.GetScreenName() == Screens::kRaceControl; ++press) game.Continue();
}

void PitWallActions::SendOut(GameDriver& game, int seat, std::optional<TyreOption> tyre) {
    Open(game, seat);
    if (tyre) ChooseTyres(game, *tyre);
    Confirm(game);
}

void PitWallActions::ChooseStartTyres(GameDriver& game, int seat, TyreOption tyre) {
    Open(game, seat);
    ChooseTyres(game, tyre);
    Confirm(game);
}

void PitWallActions::StartRace(GameDriver& game) {
    game.Continue();
    game.AnswerPopups();
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionRun; }, "the start");
}

void PitWallActions::CallStop(GameDriver& game, int seat, std::optional<TyreOption> tyre, bool repair) {
    Open(game, seat);
    if (tyre) ChooseTyres(game, *tyre);
    if (repair) game.Press("repairToggle");  // Out of reach while there is nothing to repair.
    Confirm(game);
}

}  // namespace undercut
