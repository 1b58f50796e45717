/*
 * Checks that the parts of a loaded game agree with each other, without changing them, and throws
 * Broken at the first rule that fails. Check tests the date and the player's team, then goes
 * through the teams and finally the championships. Later checks dereference what earlier ones have
 * proved present, so their order matters. The resources must be loaded beforehand, because
 * production is compared with the number of development curves.
 */
#include "model/game/GameInvariants.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/car/development/ProductionProcess.h"
#include "model/car/development/ResourceLoader.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/TeamDriverTransfers.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"

namespace undercut::GameInvariants {
namespace {

/// A career runs for decades, not millennia.
constexpr int kLastYear = GameClock::kFirstYear + 1000;

// The message arguments are evaluated even when the rule holds. A check for a null object must
// therefore not read that object in its arguments, which is why some messages name no id.
template <class... Args>
void Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
    if (!holds) throw Broken(fmt::format(rule, std::forward<Args>(args)...));
}

// Both sets span all the teams, so a driver or part shared between two teams is found as well as
// one used twice within a team.
void CheckTeams(const Game& game) {
    std::set<const Driver*> seated;
    std::set<const CarPart*> fitted;  // Each car wears and develops its own parts.
    for (const Team* team : game.teams->GetTeams()) {
        Require(team != nullptr, "a team is missing");
        // Tests the link in both directions: the team must have the object, and the object must
        // point back to this same team. The cars are checked likewise.
        Require(team->driverTransfers && team->driverTransfers->GetTeam() == team,
                "team {}: its transfers belong to no team or to another", team->id);
        Require(team->cars && team->cars->team == team, "team {}: its cars belong to no team or to another", team->id);
        for (int car = 0; car < TeamCars::kCarCount; ++car) {
            for (const CarPartType type : kCarPartTypes) {
                // Parts are compared by address. The insertion reports false if the same object
                // was seen before, whether on another car or under another type on this one.
                Require(fitted.insert(&team->GetCar(car).GetPart(type)).second,
                        "team {}: car {} shares a part with another car", team->id, car);
            }
        }
        // Has to come before the listing check below, which reads the championship's team ids.
        Require(team->championship != nullptr, "team {}: it races in no championship", team->id);
        // The player's team is run through its sponsors and staff, every other one by its production.
        if (team == game.player->team.Get()) {
            Require(team->sponsors && team->staffRoster && !team->productionProcess,
                    "team {}: the player's team is run as a rival", team->id);
            // Reached once the roster is known to exist. An empty slot fails too, so the player's
            // team must have every staff slot filled.
            for (int slot = 0; slot < Team::kStaffCount; ++slot) {
                const StaffMember* member = team->GetStaff(slot);
                Require(member && member->contract.team.Get() == team,
                        "team {}: staff slot {} is held on a contract with another team", team->id, slot);
            }
        } else {
            Require(team->productionProcess != nullptr, "team {}: a rival is run as the player's team", team->id);
        }
        // The series' own list is what its races, simulations and tables go by.
        Require(std::ranges::count(team->championship->teamIds, team->id) == 1,
                "team {}: its championship does not list it once", team->id);
        // Passes over the player's team, which was required above to have no production. Valid
        // curves run from 0 to one less than the count: with 4 curves, 3 passes and 4 is refused.
        if (const ProductionProcess* production = team->productionProcess.get()) {
            const int curve = production->GetCurveIndex();
            Require(curve >= 0 && curve < game.resources->GetCurveCount(),
                    "team {}: its production follows development curve {}, which the game does not have", team->id,
                    curve);
        }
        for (const auto& driver : team->drivers) {
            Require(driver != nullptr, "team {}: a seat is empty", team->id);
            // Drivers are told apart by object, so two with the same name may both be seated.
            Require(seated.insert(driver.get()).second, "team {}: driver {} is seated twice", team->id, driver->name);
            // The contract is what the standings, the wages and the market go by.
            Require(driver->contract.team.Get() == team, "team {}: driver {} is seated on a contract with another team",
                    team->id, driver->name);
        }
    }
}

// Drivers are dereferenced here without a null check, relying on CheckTeams having already refused
// empty seats.
void CheckChampionships(const Game& game) {
    for (const auto& championship : game.championships->championships) {
        Require(championship != nullptr, "a championship is missing");
        // The calendar's length is the measure for every standings row below. A championship
        // without events passes this part.
        const size_t eventCount = championship->events.size();
        for (size_t event = 0; event < eventCount; ++event) {
            const auto& weekend = championship->events[event];
            Require(weekend && weekend->HasSessionsInOrder(), "championship {}, event {}: its sessions are wrong",
                    championship->id, event);
        }
        const auto& standings = championship->standings;
        // Each race's results are counted into the rows of the cars' teams and drivers.
        for (const Team* team : championship->GetTeams()) {
            Require(team && standings.FindEntry(*team), "championship {}: a team has no row in the standings",
                    championship->id);
            for (const auto& driver : team->drivers) {
                Require(standings.FindEntry(*driver) != nullptr, "championship {}: {} has no row in the standings",
                        championship->id, driver->name);
            }
        }
        // Driver and team tables hold the same kind of row, so one loop covers both. With 10
        // events in the calendar, a row with 12 passes and one with 9 is refused, since reading it
        // by event would run past its end.
        for (const auto* entries : {&standings.GetDriverEntries(), &standings.GetTeamEntries()}) {
            for (const auto& entry : *entries) {
                Require(entry && (entry->driver || entry->team), "championship {}: a standings row has no subject",
                        championship->id);
                // Rows are read by the calendar's events, so a longer one does no harm.
                Require(entry->events.size() >= eventCount,
                        "championship {}: a standings row has {} events where the calendar has {}", championship->id,
                        entry->events.size(), eventCount);
            }
        }
    }
}

}  // namespace

void Check(const Game& game) {
    // Accepts 2017 to 3017, both included.
    const int year = game.clock->GetDate().Year();
    Require(year >= GameClock::kFirstYear && year <= kLastYear, "the date lies in the year {}", year);
    // Must precede CheckTeams, which reads the player's team to tell it from the rivals.
    Require(game.player && game.player->team, "the career has no team");
    CheckTeams(game);
    CheckChampionships(game);
}

}  // namespace undercut::GameInvariants
