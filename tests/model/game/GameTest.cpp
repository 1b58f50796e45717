/*
 * Plays whole careers through the Career helpers and checks that the world stays complete and
 * comes back unchanged from a save. Two helpers carry most of it: one gives a save that can be
 * compared, the other walks every seat of every team. Loading replaces the current game, so the
 * tests fetch its parts again through game() and team() afterwards.
 */
#include <set>

#include "base/Archive.h"
#include "base/Time.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverMarket.h"
#include "model/people/team/Team.h"
#include "model/people/team/TeamList.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

class GameTest : public CareerTest {
protected:
    /// The saved game with the play time, which never stands still, left out.
    static std::string SaveWithoutPlayTime() {
        std::string saved = Career::Save();
        const auto start = saved.find("\"playTimeMs\"");
        // Cuts from the key up to the next comma and leaves the comma in place. The result is only
        // meant to be compared with another save that was cut in the same way.
        return saved.erase(start, saved.find(',', start) - start);
    }

    static void ExpectEverySeatSoundlyFilled() {
        // Holds pointers, so a driver who sits in two seats is counted once and the total falls
        // short of 30 teams * 2 seats = 60.
        std::set<const Driver*> seated;
        for (const Team* each : game().teams->GetTeams()) {
            EXPECT_EQ(each->championship->GetTeamCount(), 10);
            for (const auto& driver : each->drivers) {
                // The lines below read through the pointer, so an empty seat has to end the check
                // here.
                ASSERT_NE(driver, nullptr);
                EXPECT_EQ(driver->GetTeam(), each) << driver->name;
                EXPECT_TRUE(game().driverMarket->ContainsDriver(*driver)) << driver->name;
                seated.insert(driver.get());
            }
        }
        EXPECT_EQ(seated.size(), 60u);
        EXPECT_THAT(team().GetStaffRecords(), testing::Each(testing::NotNull()));
    }
};

TEST_F(GameTest, ANewWorldIsFullyPopulated) {
    EXPECT_EQ(game().teams->GetCount(), 30);
    EXPECT_EQ(game().driverMarket->GetFreeDrivers().size(), 18u);
    EXPECT_EQ(game().clock->GetSeasonCount(), 1);
    ExpectEverySeatSoundlyFilled();
}

TEST_F(GameTest, TheSameSeedGivesTheSameCareer) {
    const auto playOneWeekend = [](std::uint32_t seed) {
        Career::Start(seed);
        Career::PlayWeekend();
        return SaveWithoutPlayTime();
    };
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole saves.
    EXPECT_TRUE(playOneWeekend(7) == playOneWeekend(7));
    EXPECT_FALSE(playOneWeekend(7) == playOneWeekend(8));
}

TEST_F(GameTest, ALoadedGameSavesAsItWasSavedAndPlaysOn) {
    Career::PlayWeekend();
    // Leaves an upgrade, a purchase, a design and a changed speed under way, so that the save has
    // to carry unfinished work and not just a fresh world.
    game().upgrades->StartUpgrade(UpgradeId::KartTrack, 2);
    game().partOffers->pendingPurchase = game().partOffers->GetCurrentOffers().front();
    game().partDesign->SetPartType(CarPartType::FrontWing);
    game().partDesign->StartDesign(team().GetStaff(0), {1}, {2});
    game().clock->SetSpeed(2);
    const std::string before = SaveWithoutPlayTime();

    Career::Load(Career::Save());

    EXPECT_TRUE(SaveWithoutPlayTime() == before);
    EXPECT_EQ(game().clock->GetSpeedIndex(), 2);
    // The pending purchase has to match an offer of the loaded list, not merely be present.
    EXPECT_EQ(game().partOffers->pendingPurchase, game().partOffers->GetCurrentOffers().front());
    EXPECT_EQ(game().driverMarket->GetFreeDrivers().front()->GetTeam(), &TeamList::GetNoTeam());
    ExpectEverySeatSoundlyFilled();

    // Both jobs were begun before the save, so their completion shows that the loaded game carries
    // them on.
    Career::FinishSeason();
    EXPECT_TRUE(game().partDesign->HasFinishedJob());
    EXPECT_TRUE(game().upgrades->IsCompleted(UpgradeId::KartTrack));
}

TEST_F(GameTest, ASaveThatLacksAPartOfTheGameIsRefused) {
    std::string saved = Career::Save();
    // Renames the key to "xartDesign". The text keeps its length and its structure, so the missing
    // part is the only thing for loading to object to.
    saved.replace(saved.find("\"partDesign\""), 2, "\"x");
    EXPECT_THROW(Career::Load(saved), ArchiveError);
    // The game that ran before the failed load is gone as well.
    EXPECT_FALSE(Game::HasGame());
}

TEST_F(GameTest, ACareerClimbsThroughTheTiersAcrossSavesAndOffSeasons) {
    for (int season = 0; season < 4; ++season) {
        Career::FinishSeason();
        game().championships->PromotePlayerTeam();
        // Saved between the promotion and the off-season, so the promotion has to survive in the
        // file for the climb to go on.
        Career::Load(Career::Save());
        Career::PlayOffSeason();
        ExpectEverySeatSoundlyFilled();
    }
    EXPECT_EQ(championship().GetTier(), kTopTier);
    EXPECT_EQ(game().clock->GetYear(), 2021);
    // The count starts at 1 in a new world, so four off-seasons bring it to 5.
    EXPECT_EQ(game().clock->GetSeasonCount(), 5);
}

TEST_F(GameTest, DestroyingAGameFreesItsWorldAndUnfreezesTime) {
    Career::PlayWeekend();
    // These references do not keep their targets alive. They read as null once the world is gone,
    // which is how the test sees that it was freed.
    const Ref<Team> oldTeam = team();
    const Ref<Driver> oldDriver = team().GetDriver(0);
    // A pause sets the time scale to 0, so the 1 at the end can only come from the game's
    // destruction.
    game().clock->Pause(PauseReason::Popup);

    Game::Destroy();

    EXPECT_FALSE(Game::HasGame());
    EXPECT_THROW(Game::Current(), std::logic_error);
    EXPECT_EQ(oldTeam.Get(), nullptr);
    EXPECT_EQ(oldDriver.Get(), nullptr);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace undercut
