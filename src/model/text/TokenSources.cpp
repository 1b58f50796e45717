/*
 * Looks up standings, results and race cars in the running game for the token code, handing back
 * references so that callers need no null checks.
 */
#include "model/text/TokenSources.h"

#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"

namespace undercut::TokenSources {

// The index counts from 0, so the leader is 0 where a token path says "#1".
Driver& GetStandingsDriver(const Championship& championship, int index) {
    return Required(championship.standings.GetDriverEntry(index).driver);
}

Team& GetStandingsTeam(const Championship& championship, int index) {
    return *championship.standings.GetTeamEntry(index).team;
}

const RaceResultList& GetLatestResults() {
    return Required(RaceSession::Current().weekend->results.GetLatest());
}

// This fails in two cases: when the weekend has no results yet, and when the driver is not among
// them.
const RaceResultEntry& GetLatestResult(const Driver& driver) {
    return Required(GetLatestResults().FindEntry(driver));
}

DriverCar& GetRaceCar(const Driver& driver) {
    return Required(Game::Current().raceCars->FindCarOfDriver(driver));
}

}  // namespace undercut::TokenSources
