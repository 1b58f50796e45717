/*
 * Checks how a driver gains, holds and loses the traits in his two slots, and what a trait does
 * meanwhile to his ability, wage demand, news and wording. The tests act on drivers of a career
 * supplied by the PeopleTest fixture: they add traits directly, then move time on with Tick for
 * one driver or Career::PlayWeekend for the whole game. Descriptions and names are read through
 * TraitManager entries, and names depend on the shared TextArgs::subject, which has to point at
 * the driver beforehand.
 */
#include "PeopleTest.h"
#include "model/database/GameConstants.h"
#include "model/feed/FeedCategory.h"
#include "model/people/traits/TraitManager.h"
#include "model/text/TextArgs.h"
#include "support/text/GenderedWords.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

using PersonTraitsTest = PeopleTest;
using enum TraitId;

// An unforced trait may push out a weaker one: WinningStreak takes slot 1 from BadPress, yet
// Confident is turned away by OnARoll and WinningStreak until it is forced. Force has a limit too,
// as StandIn finds no room beside Rookie and Retiring. A trait already held is not added twice.
TEST_F(PersonTraitsTest, ANewTraitTakesTheWeakestSlotIfItCan) {
    const struct {
        TraitId first, second, added;
        bool force;
        std::array<TraitId, 2> result;
    } cases[] = {
        {Confident, BadPress, Rookie, true, {Rookie, BadPress}},
        {OnARoll, BadPress, WinningStreak, false, {OnARoll, WinningStreak}},
        {OnARoll, WinningStreak, Confident, false, {OnARoll, WinningStreak}},
        {OnARoll, WinningStreak, Confident, true, {OnARoll, Confident}},
        {Rookie, Retiring, StandIn, true, {Rookie, Retiring}},
        {Rookie, Rattled, Confident, false, {Rookie, Confident}},
        {Rookie, Champion, Champion, false, {Rookie, Champion}},
    };
    for (const auto& each : cases) {
        PersonTraits& traits = market().CreateRandomDriver(0.5f).traits;
        traits.AddTrait(each.first, false);
        traits.AddTrait(each.second, false);
        traits.AddTrait(each.added, each.force);
        EXPECT_EQ((std::array{traits.GetTraitInSlot(0)->GetId(), traits.GetTraitInSlot(1)->GetId()}), each.result);
    }
}

TEST_F(PersonTraitsTest, EffectsLastExactlyAsLongAsTheTrait) {
    Driver& driver = freeDriver();
    SetAllAttributes(driver, 10);
    driver.traits.AddTrait(Champion, false);
    // The repeat must not stack: ability goes from 10 to 11 and not 12, and the countdown still
    // starts at 3.
    driver.traits.AddTrait(Champion, false);
    for (int race = 0; race < 3; ++race) {
        EXPECT_EQ(driver.stats.GetAbility(), 11);
        // Reads 3, 2, 1 on the three passes; the third Tick ends the trait and takes its bonuses
        // with it.
        EXPECT_EQ(driver.traits.GetRemainingRaces(Champion), 3 - race);
        driver.traits.Tick();
    }
    EXPECT_EQ(driver.stats.GetAbility(), 10);
    EXPECT_EQ(driver.stats.marketability.GetBonus(), 0);
}

TEST_F(PersonTraitsTest, NewsOfALossWaitsForOneRaceReport) {
    PersonTraits& traits = ours(0).traits;
    traits.AddTrait(Confident, false);
    traits.AddTrait(WantsUpgrade, false);
    traits.OnPartChanged(false);
    EXPECT_TRUE(traits.HasTrait(WantsUpgrade));
    traits.OnPartChanged(true);

    Career::PlayWeekend();
    EXPECT_TRUE(traits.HasPendingNews(FeedCategory::ConfidentLost));
    EXPECT_TRUE(traits.HasPendingNews(FeedCategory::WantsUpgradeLost));
    EXPECT_THAT(traits.gainedTraits, testing::IsEmpty());

    // Pending news does not pile up: the second weekend clears the loss that the first had ready.
    Career::PlayWeekend();
    EXPECT_FALSE(traits.HasPendingNews(FeedCategory::ConfidentLost));
}

TEST_F(PersonTraitsTest, ANewContractEndsTheWishForARaise) {
    Driver& driver = ours(0);
    const Money demand = driver.contract.GetWageDemand(10);
    driver.traits.AddTrait(WantsRaise, false);
    EXPECT_GT(driver.contract.GetWageDemand(10), demand);
    team().driverTransfers->CompleteSigning(driver, &driver,
                                            ContractTerms::ForDriver(demand, 0, DriverStatus::Equal, 1));
    EXPECT_EQ(driver.contract.GetWageDemand(10), demand);
}

// The target drops a place before each race's check, so the place named is the one to beat; at the top, a win.
TEST_F(PersonTraitsTest, OnARollNamesThePlaceToBeatUntilOnlyAWinWillDo) {
    Driver& driver = ours(0);
    driver.traits.AddTrait(OnARoll, false);
    const TraitEntry& entry = *TraitManager::GetEntryById(OnARoll);
    for (const auto& [target, wanted, unwanted] :
         {std::tuple{3, "higher than 3rd", "win"}, std::tuple{2, "higher than 2nd", "win"},
          std::tuple{1, "keep winning", "1st"}}) {
        driver.traits.SetTargetPosition(target);
        const std::string text = entry.GetDescriptionText(driver);
        EXPECT_THAT(text, testing::HasSubstr(wanted));
        EXPECT_THAT(text, testing::Not(testing::HasSubstr(unwanted)));
    }
}

TEST_F(PersonTraitsTest, TheTitleAlwaysBringsItsTrait) {
    while (championship().GetEventsRemaining() > 0) Career::PlayWeekend();
    for (const auto& entry : championship().standings.GetDriverEntries()) {
        // Clears the ground before the deciding weekend: with these traits gone, a Champion found
        // afterwards can only be newly given, and no occupied slot can get in its way. Retirement
        // is put off to 99 and its count set back to 0.
        entry->driver->retirementAge = 99;
        for (const TraitDefinition& trait : TraitDefinitionTable::GetAll()) {
            if (entry->driver->traits.HasTrait(trait.id)) entry->driver->traits.RemoveTraitById(trait.id);
        }
        entry->driver->eventsPastRetirementAge = 0;
    }
    Career::PlayWeekend();
    EXPECT_TRUE(championship().standings.GetDriverEntry(0).driver->traits.HasTrait(Champion));
}

// A trait's name is said of its driver, in words that agree with them.
TEST_F(PersonTraitsTest, ATraitIsNamedInWordsThatAgreeWithItsDriver) {
    const struct {
        TraitId trait;
        GenderedText name;
    } cases[] = {
        {Champion, {"Champion", Language::Russian, "Чемпион", "Чемпионка"}},
        {Rattled, {"Rattled", Language::Spanish, "Bajón de moral", "Bajón de moral"}},
    };
    const std::shared_ptr<Driver> driver = team().drivers[0];
    TextArgs::subject = driver;
    for (const auto& [trait, name] : cases) {
        ExpectWordsForEachGender(
            name,
            [&](Gender gender) {
                // The driver is also the text subject, so changing him here changes the words of
                // the next line.
                driver->gender = gender;
                return TraitManager::GetEntryById(trait)->GetNameText();
            },
            WordsMatch::Whole);
    }
}

// Before any race a rival counts as above expectations, which makes him confident or, at half the weight, a media
// darling; and only at two fills in five.
TEST_F(PersonTraitsTest, AnOrdinaryTraitComesOnlyWithTheTraitChanceAndByItsWeight) {
    const Driver& driver = rival(1, 1);
    std::map<TraitId, int> picks;
    // With a chance of 0.4 these fills give about 1800 None, 800 Confident and 400 MediaDarling;
    // the margin of 0.03 lets the None count stray by 90.
    constexpr int kFills = 3000;
    for (int fill = 0; fill < kFills; ++fill) {
        const TraitEntry* entry = TraitManager::PickTrait(driver, TraitTrigger::RaceEvent, 1);
        // A null entry means that no trait came, and is counted under None.
        ++picks[entry ? entry->GetId() : None];
    }
    EXPECT_THAT(picks, testing::ElementsAre(testing::Key(None), testing::Key(Confident), testing::Key(MediaDarling)));
    EXPECT_NEAR(picks[None] / static_cast<float>(kFills), 1 - GameConstants::traitPickChance, 0.03f);
    EXPECT_NEAR(picks[Confident] / static_cast<float>(picks[MediaDarling]), 2.0f, 0.3f);
}

TEST_F(PersonTraitsTest, OnlyThePlayersDriversMakeNews) {
    for (Driver* driver : {&ours(0), &rival(1, 0)}) {
        ASSERT_TRUE(driver->traits.AddTrait(Champion, true));
        // Losing the trait leaves the news of gaining it pending, so both can be read after the
        // removal.
        driver->traits.RemoveTraitById(Champion);
        EXPECT_EQ(driver->traits.HasPendingNews(FeedCategory::ChampionGained), driver->IsInPlayerTeam());
        EXPECT_EQ(driver->traits.HasPendingNews(FeedCategory::ChampionLost), driver->IsInPlayerTeam());
    }
}

}  // namespace
}  // namespace undercut
