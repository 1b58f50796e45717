/*
 * Adds 1000 points to the entries of the player's team and of the driver in seat 0, then sorts the
 * standings so that their order follows.
 */
#include "support/game/WinterActions.h"

#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

void HandThePlayerBothTitles() {
    constexpr int kUnbeatable = 1000;
    ChampionshipStandings& standings = Game::PlayerChampionship().standings;
    standings.FindEntry(Game::PlayerTeam())->AddPoints(kUnbeatable);
    standings.FindEntry(Game::PlayerTeam().GetSeatedDriver(0))->AddPoints(kUnbeatable);
    standings.Sort();
}

}  // namespace undercut
