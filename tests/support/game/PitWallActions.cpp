#include "support/game/PitWallActions.h"

#include <fmt/format.h>

#include "client/screens/race/control/RaceControlPanel.h"
#include "client/ui/navigation/ScreenNames.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceContext.h"

namespace undercut {

DriverCar& PitWallActions::GetCar(int seat) {
    return Required(CurrentRaceCars().GetPlayerCar(seat));
}

void PitWallActions::Open(GameDriver& game, int seat) {
    if (game.GetScreenName() == Screens::kRaceControl) return;
    RaceControlPanel::Open(GetCar(seat));
    game.Settle();
    game.Step();
}

void PitWallActions::ChooseTyres(GameDriver& game, TyreOption tyre) {
    game.Click(fmt::format("tyreOption{}", static_cast<int>(tyre)));
}

void PitWallActions::Confirm(GameDriver& game) {
    constexpr int kMostTabs = 3;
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

void PitWallActions::CallStop(GameDriver& game, int seat, std::optional<TyreOption> tyre, bool repair) {
    Open(game, seat);
    if (tyre) ChooseTyres(game, *tyre);
    if (repair) game.Press("repairToggle");  // Out of reach while there is nothing to repair.
    Confirm(game);
}

}  // namespace undercut
