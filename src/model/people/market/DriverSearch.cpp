/*
 * Answers the player's search in three steps: take a copy of the market's driver list, drop
 * whoever fails Matches, and sort the rest by the chosen column. The tables here are indexed by
 * the values of AgeBand and Column, so their order has to follow those enums.
 */
#include "model/people/market/DriverSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Lists.h"
#include "model/database/GameConstants.h"
#include "model/game/Game.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/team/Team.h"

namespace undercut {

namespace {

constexpr int kNoAgeLimit = std::numeric_limits<int>::max();
// Both ends are included, so a driver of 22 shows up in the second and in the third band.
constexpr GameConstants::Range kSearchAges[] = {{0, kNoAgeLimit}, {16, 22}, {22, 28}, {28, 34}, {34, kNoAgeLimit}};

using DriverSort = void (*)(PersonList<Driver>&, bool);

// By column.
constexpr DriverSort kDriverSorts[] = {
    &Person::SortByName<Driver>,
    &Person::SortByNationality<Driver>,
    &Person::SortByAge<Driver>,
    &Driver::SortByRating,  // The ability column shows stars.
    &Person::SortByTeamThenName<Driver>,
    &Person::SortByChampionship<Driver>,
    &Person::SortByContractAmount<Driver>,
    &Driver::SortByContractValue,
    &Driver::SortByContractEndYear,
};

}  // namespace

PersonList<Driver> DriverSearch::Find() const {
    PersonList<Driver> found = Game::Current().driverMarket->GetDrivers();
    std::erase_if(found, [this](const auto& driver) { return !Matches(*driver); });
    if (kind == Kind::Suggested) {
        // The cut is made by average rating before the chosen sort, or else the column would
        // decide who is suggested. The minimum keeps a shorter list from being padded with empty
        // entries.
        Driver::SortByAverageRating(found, false);
        found.resize(std::min(Count(found), kMaxSuggestions));
    }
    At(kDriverSorts, column)(found, ascending);
    return found;
}

bool DriverSearch::Matches(const Driver& driver) const {
    const auto [youngest, oldest] = At(kSearchAges, ageBand);
    if (driver.IsRetired() || driver.IsInPlayerTeam()) return false;
    if (driver.GetAge() < youngest || driver.GetAge() > oldest || driver.stats.GetRating() > maxRating) return false;
    switch (kind) {
        case Kind::Everyone: break;
        case Kind::OpenToTalks: return driver.contract.IsOpenToTalks();
        case Kind::Shortlist: return driver.isMarked;
        case Kind::Suggested:
            // A player's team of 3 stars is offered drivers of 2 to 4.
            return driver.contract.IsOpenToTalks() &&
                   std::abs(Game::PlayerTeam().GetStars() - driver.stats.GetStarRating()) <= 1;
    }
    return true;
}

}  // namespace undercut
