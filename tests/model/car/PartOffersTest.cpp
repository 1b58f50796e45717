/*
 * Tests the catalogue of car parts for sale: what it holds, when it is renewed, how upgrades
 * change it, and how offers are priced and sorted. A career starts with fixed offers, so tests of
 * drawn ones first advance the clock by 365 days and then call GenerateSeasonOffers. Offers that
 * are held back sit in the same list with isTaken set.
 */
#include "model/car/offers/PartOffers.h"

#include "base/Lists.h"
#include "model/car/CarPart.h"
#include "model/car/offers/PartLevelTable.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/GameClock.h"
#include "model/season/championship/Championship.h"
#include "support/model/Career.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

class PartOffersTest : public CareerTest {
protected:
    static PartOffers& market() { return *game().partOffers; }

    template <class Test>
    static auto CountOffers(Test test) {
        return std::ranges::count_if(market().GetOffers(), [&test](const auto& offer) { return test(*offer); });
    }
};

TEST_F(PartOffersTest, ACatalogueHasItsShareOfRareHeldBackAndDesignedParts) {
    game().clock->AdvanceDays(365, true);
    for (int draw = 0; draw < 20; ++draw) {
        market().GenerateSeasonOffers();
        ASSERT_EQ(Count(market().GetOffers()), 50);
        // Every fifth offer is held back, which makes 10 of 50 and leaves 40 on sale. Of these,
        // exactly 20 have a design in each draw; it is not an average.
        for (int index = 0; index < 50; ++index) EXPECT_EQ(At(market().GetOffers(), index)->isTaken, index % 5 == 4);
        EXPECT_EQ(CountOffers([](auto& offer) { return championship().IsSpecPart(offer.part->type); }), 0);
        EXPECT_EQ(CountOffers([](auto& offer) { return offer.grade == 3 && !offer.isTaken; }), 6);
        EXPECT_EQ(CountOffers([](auto& offer) { return offer.grade == 4 && !offer.isTaken; }), 3);
        EXPECT_EQ(CountOffers([](auto& offer) { return offer.part->design && !offer.isTaken; }), 20);
        EXPECT_EQ(CountOffers([](auto& offer) { return offer.part->GetDesignTotal() == 3 && !offer.isTaken; }), 3);
        EXPECT_EQ(CountOffers([](auto& offer) { return offer.part->design && offer.isTaken; }), 5);
    }
}

TEST_F(PartOffersTest, ACareerOpensWithFixedOffersThatUpgradesReleaseAndDiscount) {
    const PartOfferList offers = market().GetCurrentOffers();
    EXPECT_EQ(offers[0]->part->level, 112);
    EXPECT_EQ(offers[0]->GetPrice(), 1'850'000);
    EXPECT_FALSE(offers[0]->part->design) << "a part without design points has no design at all";
    EXPECT_EQ(offers[1]->part->design, (IntArray3{{0, 1, 1}}));
    EXPECT_EQ(game().counters->GetValue(GameCounter::NewPartOffers), 4);

    game().upgrades->CompleteUpgrade(UpgradeId::PurchasingOffice);
    game().upgrades->CompleteUpgrade(UpgradeId::SupplierNetwork);
    // This is 1'850'000 less a quarter. The list was copied before the upgrades but points to the
    // same offers, so it shows the new price and the release of index 4, the first one held back.
    EXPECT_EQ(offers[0]->GetPrice(), 1'387'500);
    EXPECT_FALSE(offers[4]->isTaken);
    EXPECT_EQ(game().counters->GetValue(GameCounter::NewPartOffers), 5);
}

TEST_F(PartOffersTest, AGradeSaysHowManyLevelsAnOfferGainsAlsoForTheFixedFirstOffers) {
    for (const bool firstYear : {true, false}) {
        // The fixed offers are checked in the first pass, before the second replaces them.
        if (!firstYear) {
            game().clock->AdvanceDays(365, true);
            market().GenerateSeasonOffers();
        }
        for (const auto& offer : market().GetOffers()) {
            const int gain = offer->part->level - PartOffers::ReferenceLevelOf(offer->part->type, true);
            const GradeLevelRange range = PartLevelTable::GetGradeRange(offer->grade);
            EXPECT_TRUE(gain >= range.min && gain <= range.max)
                << "+" << gain << " graded " << offer->grade << (firstYear ? " in the first year" : "");
        }
    }
}

TEST_F(PartOffersTest, EveryRaceButTheSeasonsLastBringsNewOffers) {
    GameCounters& counters = *game().counters;
    // A new career already counts its first four offers, so the counter is cleared to see what the
    // weekend adds.
    counters.ResetCounter(GameCounter::NewPartOffers);
    Career::PlayWeekend();
    EXPECT_EQ(counters.GetValue(GameCounter::NewPartOffers), 4);
    Career::FinishSeason();
    EXPECT_EQ(counters.GetValue(GameCounter::NewPartOffers), 0) << "the shop is shut over the winter";
    Career::PlayOffSeason();
    EXPECT_EQ(counters.GetValue(GameCounter::NewPartOffers), 4);
}

TEST_F(PartOffersTest, PricesRiseWithLevelAndDesignAndNeverFallBelowTheBase) {
    const std::tuple<int, int, Money> cases[] = {
        {-10, 0, 600'000}, {10, 0, 930'000}, {10, 2, 1'930'000}, {300, 0, 8'850'000}};
    for (const auto& [gain, designPoints, fullPrice] : cases) {
        CarPart part(CarPartType::Brakes, PartOffers::ReferenceLevelOf(CarPartType::Brakes, false) + gain);
        part.design = IntArray3{{designPoints, 0, 0}};
        // Prices vary between the full price and 60 percent of it, so 50 are drawn and the dearest
        // has to be the full price. The base still holds: 60 percent of 930'000 would be 558'000,
        // but 600'000 is the floor.
        std::vector<Money> prices(50);
        for (Money& price : prices) price = market().ComputePrice(part);
        EXPECT_EQ(std::ranges::max(prices), fullPrice);
        EXPECT_GE(std::ranges::min(prices), std::max<Money>(600'000, fullPrice * 6 / 10));
        for (Money price : prices) EXPECT_EQ(price % 1000, 0);
    }
}

TEST_F(PartOffersTest, SortsBreakTiesByLevel) {
    // The first five offers, by level: 112 brakes, 76 and 145 rear wings, 89 and 90 front wings.
    const auto levelsAfter = [](auto sort, bool ascending) {
        PartOfferList offers = market().GetCurrentOffers();
        sort(offers, ascending);
        std::vector<int> levels;
        for (const auto& offer : offers) levels.push_back(offer->part->level);
        return levels;
    };
    // On a tie the higher level comes first even in an ascending sort: 145 before 76 among the
    // rear wings, 90 before 89 among the front wings.
    EXPECT_THAT(levelsAfter(PartOffer::SortByType, true), testing::ElementsAre(112, 145, 76, 90, 89));
    EXPECT_THAT(levelsAfter(PartOffer::SortByDesign, true), testing::ElementsAre(76, 145, 112, 90, 89));
    EXPECT_THAT(levelsAfter(PartOffer::SortByPrice, false), testing::ElementsAre(145, 112, 76, 90, 89));
    EXPECT_THAT(levelsAfter(PartOffer::SortByCondition, true), testing::ElementsAre(145, 89, 112, 90, 76));
}

}  // namespace
}  // namespace undercut
