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
    ASSERT_GT(suitable.size(), 7u);
    EXPECT_EQ(search.Find().size(), 7u);

    for (const auto& driver : suitable) driver->contract.SetInterested(driver == suitable.front());
    EXPECT_EQ(search.Find(), PersonList<Driver>{suitable.front()});
}

TEST_F(DriverSearchTest, AgeBandsShareTheirEnds) {
    Driver& driver = *game().driverMarket->GetFreeDrivers().front();
    for (const auto& [age, expected] : {std::pair{16, "1"}, {22, "12"}, {28, "23"}, {33, "3"}, {34, "34"}, {35, "4"}}) {
        driver.birthDate = game().clock->GetDate().AddYears(-age).AddDays(-1);
        std::string bands;
        for (int band = 1; band <= 4; ++band) {
            const DriverSearch search{DriverSearch::Kind::Everyone, static_cast<DriverSearch::AgeBand>(band)};
            if (search.Matches(driver)) bands += std::to_string(band);
        }
        EXPECT_EQ(bands, expected) << age;
    }
}

}  // namespace

}  // namespace undercut
