/*
 * Checks the market's driver search by preparing drivers in a test career and comparing what a
 * search matches, returns and puts first. Matches judges a single driver, while Find runs the
 * search and gives a list. The tests change drivers through the shared game() state, so those
 * changes have to come before the search they are meant to affect.
 */
#include <algorithm>

#include "model/game/GameClock.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/market/DriverSearch.h"
#include "model/people/team/Team.h"
#include "support/model/CareerTest.h"

namespace undercut {

namespace {

using DriverSearchTest = CareerTest;

TEST_F(DriverSearchTest, SuggestsEveryMatchUpToSeven) {
    const DriverSearch search{.kind = DriverSearch::Kind::Suggested};
    PersonList<Driver> suitable;
    for (const auto& driver : game().driverMarket->GetDrivers()) {
        driver->contract.OpenTalks(true);
        if (search.Matches(*driver)) suitable.push_back(driver);
    }
    // With exactly seven matches the next check would pass even without a cap.
    ASSERT_GT(suitable.size(), 7u);
    EXPECT_EQ(search.Find().size(), 7u);

    // Leaves one driver interested, so the others must drop out of the suggestions although they
    // matched before.
    for (const auto& driver : suitable) driver->contract.SetInterested(driver == suitable.front());
    EXPECT_EQ(search.Find(), PersonList<Driver>{suitable.front()});
}

TEST_F(DriverSearchTest, AgeBandsShareTheirEnds) {
    Driver& driver = *game().driverMarket->GetFreeDrivers().front();
    for (const auto& [age, expected] : {std::pair{16, "1"}, {22, "12"}, {28, "23"}, {33, "3"}, {34, "34"}, {35, "4"}}) {
        // The birthday was yesterday, so the driver has just reached this age. At 22 bands 1 and 2
        // both match and give "12"; at 33 only band 3 does.
        driver.birthDate = game().clock->GetDate().AddYears(-age).AddDays(-1);
        std::string bands;
        for (int band = 1; band <= 4; ++band) {
            const DriverSearch search{DriverSearch::Kind::Everyone, static_cast<DriverSearch::AgeBand>(band)};
            if (search.Matches(driver)) bands += std::to_string(band);
        }
        EXPECT_EQ(bands, expected) << age;
    }
}

TEST_F(DriverSearchTest, SortsTheAbilityColumnByTheRatingItsStarsShow) {
    // Braking weighs more in the rating than consistency, so the plain average of the attributes puts these two the
    // other way round.
    const PersonList<Driver> free = game().driverMarket->GetFreeDrivers();
    ASSERT_GE(free.size(), 2u);
    Driver& brakes = *free.at(0);
    Driver& steady = *free.at(1);
    for (DriverAttribute attribute : kDriverAttributes) {
        brakes.stats.SetAttributeValue(attribute, 10);
        steady.stats.SetAttributeValue(attribute, 10);
    }
    // Brakes gains 5 points over the common 10 and steady gains 6. The two asserts below stop the
    // test if a change of weights ends the disagreement it relies on.
    brakes.stats.SetAttributeValue(DriverAttribute::Braking, 15);
    steady.stats.SetAttributeValue(DriverAttribute::Consistency, 16);
    ASSERT_GT(brakes.stats.GetRating(), steady.stats.GetRating());
    ASSERT_LT(brakes.stats.GetAbility(), steady.stats.GetAbility());

    for (const bool ascending : {false, true}) {
        const PersonList<Driver> found =
            DriverSearch{
                .kind = DriverSearch::Kind::Everyone, .column = DriverSearch::Column::Ability, .ascending = ascending}
                .Find();
        const auto place = [&](const Driver& driver) {
            // A driver absent from the list gets the list's length as its place.
            return std::ranges::find(found, &driver, &std::shared_ptr<Driver>::get) - found.begin();
        };
        EXPECT_EQ(place(brakes) < place(steady), !ascending) << ascending;
    }
}

}  // namespace

}  // namespace undercut
