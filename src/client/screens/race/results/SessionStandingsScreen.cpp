/*
 * Shows the player's championship table and event panel once the race is over.
 */
#include "client/screens/race/results/SessionStandingsScreen.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/weekend/RaceEventPanel.h"
#include "client/widgets/weekend/StandingsTeamList.h"
#include "model/game/Game.h"

namespace undercut {

REGISTER_BEHAVIOUR(SessionStandingsScreen);

void SessionStandingsScreen::Wire(Fields& fields) {
    ScreenBase::Wire(fields);
    WIRE(fields, eventPanel, standings);
}

void SessionStandingsScreen::Show() {
    ScreenBase::Show();
    SetTopBarSubtitle("Standings.EndWeekend");
    standings->Setup(Game::PlayerChampionship(), false);
    eventPanel->ShowEvent(Game::PlayerChampionship());
}

// Returns true when it has switched to the drivers' table instead of leaving, and false, changing
// nothing, when the player has already viewed it.
bool SessionStandingsScreen::GoHomeOnBack() {
    if (standings->get_HasViewedPlayerDrivers()) return false;
    standings->SelectDrivers();
    return true;
}

}  // namespace undercut
