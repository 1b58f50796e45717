#include "PeopleTest.h"
#include "model/feed/FeedCategory.h"
#include "model/people/prospects/YoungDriverPool.h"

#include <set>

namespace undercut {
namespace {

class YoungDriverTest : public PeopleTest {
protected:
    static YoungDriverPool& pool() { return *game().youngDrivers; }

    static std::shared_ptr<YoungDriver> Scout() {
        auto prospect = pool().CreateProspect();
        pool().AddProspect(*prospect);
        return prospect;
    }
};

TEST_F(YoungDriverTest, RatingsFallIntoBands) {
    YoungDriver prospect;
    for (auto [rating, stars] : {std::pair{0.0f, 0}, {0.5f, 1}, {20.0f, 2}, {60.0f, 3}, {60.000004f, 4}, {100.0f, 5}}) {
        prospect.rating = rating;
        EXPECT_EQ(prospect.GetRatingStars(), stars) << rating;
    }
}

TEST_F(YoungDriverTest, EveryProspectGetsAStoryOfTheirOwnThatHoldsTogether) {
    for (int intake = 0; intake < 100; ++intake) {
        std::set<int> told;
        for (int slot = 0; slot < YoungDriverPool::kSlotCount; ++slot) {
            const auto prospect = Scout();
            ASSERT_EQ(Count(prospect->traitIds), championship().GetEventCount());

            // Retold from the start, each trait must be allowed at the point where it comes.
            const std::vector<int> story = std::exchange(prospect->traitIds, {});
            if (prospect->prospectKind == ProspectKind::Streamer) prospect->prospectKind = ProspectKind::Gamer;
            for (int id : story) {
                const TraitRule& rule = *TraitRuleTable::FindById(id);
                prospect->traitFill = static_cast<float>(Count(prospect->traitIds)) / static_cast<float>(Count(story));
                EXPECT_TRUE(rule.MatchesKind(prospect->prospectKind) && rule.IsAllowed(*prospect)) << id;
                EXPECT_TRUE(told.insert(id).second) << id;
                prospect->traitIds.push_back(id);
                prospect->ApplyRule(rule, 1);
            }
        }
        for (int slot = 0; slot < YoungDriverPool::kSlotCount; ++slot) pool().ReleaseSlot(slot);
    }
}

TEST_F(YoungDriverTest, ChoosingTraitsEndsEvenWhenNoneIsAllowed) {
    // Another prospect holds every trait but two, one of which can never be chosen.
    const auto hoarder = Scout();
    hoarder->traitIds.clear();
    for (const TraitRule& rule : TraitRuleTable::GetAll()) {
        if (rule.id != 2 && rule.id != 188) hoarder->traitIds.push_back(rule.id);
    }
    const auto prospect = Scout();
    EXPECT_THAT(prospect->traitIds, testing::ElementsAre(2));

    Career::PlayWeekend();
    pool().BuildWeekendReport();
    EXPECT_EQ(prospect->GetLatestReportRuleId(), 2);
    Career::PlayWeekend();
    pool().BuildWeekendReport();
    EXPECT_EQ(prospect->GetLatestReportRuleId(), TraitRule::kNone);
}

TEST_F(YoungDriverTest, OnlyBigChangesOfUnseenProspectsMakeTheNews) {
    constexpr int kLeap = 24, kSlump = 20, kFamous = 171, kSmallGain = 25;
    const struct {
        int trait;
        int marketability;
        bool viewed;
        FeedCategory news;
    } cases[] = {{kLeap, 0, false, FeedCategory::ProspectImproved},
                 {kSlump, 0, false, FeedCategory::ProspectSlumped},
                 {kFamous, 3, false, FeedCategory::ProspectMarketable},
                 {kSmallGain, 0, false, FeedCategory::None},
                 {kLeap, 3, true, FeedCategory::None}};
    const auto prospect = Scout();
    Career::PlayWeekend();
    for (const auto& each : cases) {
        prospect->traitIds = {each.trait};
        prospect->potential = 100;
        prospect->rating = each.trait == kSlump ? 41 : 39;
        prospect->weeklyStep = 0;
        prospect->characterBand = 0;
        prospect->marketabilityBand = each.marketability;
        prospect->viewed = each.viewed;
        pool().BuildWeekendReport();
        EXPECT_THAT(pool().reportCategories, testing::ElementsAre(each.news, FeedCategory::None, FeedCategory::None))
            << each.trait;
    }
}

TEST_F(YoungDriverTest, BrowsingSkipsEmptySlots) {
    const auto first = Scout(), middle = Scout(), last = Scout();
    EXPECT_EQ(pool().IndexOf(*Scout()), -1);
    pool().RemoveProspect(*middle);
    EXPECT_EQ(pool().GetNext(*first), last.get());
    EXPECT_EQ(pool().GetNext(*last), first.get());
    EXPECT_EQ(pool().GetPrevious(*first), last.get());
}

TEST_F(YoungDriverTest, PromotionKeepsThePersonAndTurnsTheRatingIntoPotential) {
    for (auto [rating, lowest, highest] : {std::tuple{0.0f, 12, 12}, {50.0f, 51, 60}, {100.0f, 111, 120}}) {
        const auto prospect = Scout();
        prospect->rating = rating;
        const auto driver = pool().PromoteProspect(*prospect);

        EXPECT_THAT(120 - driver->stats.SumAttributeGains(), testing::AllOf(testing::Ge(lowest), testing::Le(highest)));
        EXPECT_LE(driver->stats.GetBaseAbility(), std::min(8.0f, driver->stats.GetAveragePotential()));
        EXPECT_EQ(driver->name, prospect->name);
        EXPECT_EQ(driver->nationality, prospect->nationality);
        EXPECT_EQ(driver->portrait, prospect->portrait);
        EXPECT_TRUE(driver->traits.HasTrait(TraitId::Rookie));
        EXPECT_TRUE(Contains(market().GetFreeDrivers(), driver));
        EXPECT_FALSE(pool().HasAny());
    }
}

}  // namespace
}  // namespace undercut
