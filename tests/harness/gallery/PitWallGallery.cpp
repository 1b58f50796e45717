#include "client/screens/race/control/RaceControlPanel.h"
#include "client/ui/navigation/ScreenNames.h"
#include "harness/gallery/Gallery.h"
#include "support/game/PitWallActions.h"

namespace undercut {

GALLERY_AREA(pitwall) {
    game.StartSingleEvent();
    PitWallActions::Open(game, 0);
    gallery.Take("RunTyres");
    PitWallActions::Confirm(game);
    game.FastForward(300);
    PitWallActions::Open(game, 0);
    game.Click("Tab:setupSection");
    game.Click("aero3");
    gallery.Take("RunSetup");
    game.Back();

    game.SkipToRace();
    game.FastForward(400);
    PitWallActions::Open(game, 0);
    game.Press("repairToggle");
    gallery.Take("Stop");
    game.Back();
    RaceControlPanel::Open(PitWallActions::GetCar(1), true);
    gallery.Take("Instructions");
}

}  // namespace undercut
