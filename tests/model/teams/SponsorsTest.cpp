/*
 * Follows sponsor deals from offer to signature, payment and expiry, and checks the money that
 * they bring. The fixture is the finance view as well as the career, so a request for the player's
 * confirmation is caught and held until a test confirms it. Tests move time by hand in two ways:
 * PassWeekend runs down offers and deals, while the game clock governs cool-downs and unlock days.
 * After a change of clock or upgrades, RefreshDeals brings the offers up to date.
 */
#include "base/Service.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/GameClock.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/sponsors/SponsorMarket.h"
#include "model/people/team/Team.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/model/CareerTest.h"
#include "text/Localisation.h"

namespace undercut {
namespace {

class SponsorsTest : public CareerTest, public FinanceView {
protected:
    static SponsorManager& sponsors() { return *team().sponsors; }

    // The id must belong to a sponsor on the market, because the result of the search is
    // dereferenced directly.
    static Sponsor& SponsorWithId(int id) {
        const auto all = game().sponsorMarket->GetSponsors();
        return **std::ranges::find(all, id, [](const Sponsor* sponsor) { return sponsor->GetDefinition().id; });
    }

    // The market may already have this deal on offer, so it is added only when it is in some other
    // state. Either way the caller gets a deal that can be signed or accepted.
    static SponsorManager::DealPtr Offer(int id) {
        const auto deal = sponsors().GetOrCreateDeal(SponsorWithId(id));
        if (deal->GetState() != SponsorDeal::State::Offered) sponsors().AddOffer(deal, true);
        return deal;
    }

    static void PassWeekend() {
        sponsors().ProcessWeekend();
        sponsors().EndExpiredDeals();
    }

    // Keeps the request without answering it, and a later request replaces an earlier one. Nothing
    // is confirmed until a test calls onConfirmed itself.
    void ShowConfirmation(TransactionRequest shown) override { request = std::move(shown); }
    void ShowDebtNotice(std::function<void()>) override {}
    void ShowDebtRelief(std::function<void()>) override {}

    TransactionRequest request;
    Service<FinanceView> view{*this};
};

TEST_F(SponsorsTest, PayDependsOnTheTier) {
    for (const auto& [teamId, perRace] : {std::pair{1, 400'000}, {11, 360'000}, {30, 300'000}}) {
        Career::StartWithTeam(teamId);
        EXPECT_EQ(SponsorWithId(1).GetBonusAmount(), perRace);
    }
    // The loop leaves the career with team 30, so these sums use the lowest of the three rates:
    // 2,250,000 + 1,800,000 = 4,050,000 for the first sponsor. The second works the same way with
    // its own amounts.
    EXPECT_EQ(SponsorWithId(1).GetGuaranteedValue(), 2'250'000 + 6 * 300'000);
    EXPECT_EQ(SponsorWithId(18).GetMaximumValue(), 1'125'000 + 6 * 792'000);
}

TEST_F(SponsorsTest, InitialDealsLastOneWeekendAndSignedOnesTheirLength) {
    EXPECT_EQ(sponsors().GetSlot(3)->sponsor, &SponsorWithId(59));
    EXPECT_EQ(sponsors().GetSlot(4)->sponsor, &SponsorWithId(41));
    sponsors().SignDeal(Offer(9), false);
    EXPECT_EQ(game().finance->GetProjectedSponsorIncome(), 350'000);

    // The two initial deals are gone after the first weekend, which leaves the signed one alone.
    // It is still there after the third weekend and ends with the fourth.
    for (int weekend = 1; weekend < 4; ++weekend) {
        PassWeekend();
        EXPECT_EQ(sponsors().GetSlotDeals().size(), 1u);
    }
    PassWeekend();
    EXPECT_THAT(sponsors().GetSlotDeals(), testing::IsEmpty());
    EXPECT_EQ(game().finance->GetProjectedSponsorIncome(), 0);
}

// A deal pays by the series that the team races in, so the weekend's forecast follows the team when it moves up.
TEST_F(SponsorsTest, TheForecastOfTheDealsFollowsTheTeamIntoTheSeriesAbove) {
    sponsors().SignDeal(Offer(1), true);  // Its pay rises with the series.
    const Money before = game().finance->GetProjectedSponsorIncome();

    game().championships->PromotePlayerTeam();

    Money owed = 0;
    for (const auto& deal : sponsors().GetSlotDeals()) owed += deal->sponsor->GetBonusAmount();
    // Makes sure that the promotion did change the pay; otherwise the forecast could match the sum
    // below without having been updated.
    EXPECT_GT(owed, before);
    EXPECT_EQ(game().finance->GetProjectedSponsorIncome(), owed);
}

TEST_F(SponsorsTest, ALapsedOfferComesBackOnlyAfterItsCoolDown) {
    const auto lapsing = Offer(10);  // Open for two weekends; cools down for twelve days.
    PassWeekend();
    PassWeekend();
    // Twelve days is the edge of the cool-down and still inside it. One more day ends it, and the
    // sponsor then comes with a new deal object instead of the lapsed one.
    game().clock->AdvanceDays(12, true);
    sponsors().RefreshDeals();
    EXPECT_EQ(sponsors().GetOrCreateDeal(SponsorWithId(10))->GetState(), SponsorDeal::State::CoolingDown);

    game().clock->AdvanceDays(1, true);
    sponsors().RefreshDeals();
    EXPECT_NE(sponsors().GetOrCreateDeal(SponsorWithId(10)), lapsing);
    EXPECT_EQ(SponsorWithId(10).activeDealCount, 0);
}

// Day 65 is still locked and day 66 is not. Slot 3 gets no offers as an initial deal occupies it,
// and the locked slot gets none until the hospitality suite is complete and the deals are
// refreshed.
TEST_F(SponsorsTest, OffersRespectUnlockDaysLimitsAndTheLockedSlot) {
    game().clock->AdvanceDays(65, true);
    EXPECT_FALSE(SponsorWithId(1).IsUnlocked());
    game().clock->AdvanceDays(1, true);
    EXPECT_TRUE(SponsorWithId(1).IsUnlocked());

    game().upgrades->CompleteUpgrade(UpgradeId::MediaCentre);
    sponsors().RefreshDeals();
    EXPECT_EQ(sponsors().GetDealsForSlot(5).size(), 3u);
    EXPECT_THAT(sponsors().GetDealsForSlot(3), testing::IsEmpty()) << "the slot is taken";
    EXPECT_THAT(sponsors().GetDealsForSlot(SponsorManager::kLockedSlot), testing::IsEmpty());

    game().upgrades->CompleteUpgrade(UpgradeId::HospitalitySuite);
    sponsors().RefreshDeals();
    EXPECT_EQ(sponsors().GetDealsForSlot(SponsorManager::kLockedSlot).size(), 3u);
}

TEST_F(SponsorsTest, OnlyTheSelectedSponsorPaysAndOnlyOnTarget) {
    sponsors().PayResultBonusForSelected(1);
    sponsors().SelectDeal(sponsors().GetSlot(4).get());  // 600,000 a weekend for ninth.
    sponsors().PayResultBonusForSelected(10);
    sponsors().PayResultBonusForSelected(9);
    // Just one of the three calls pays: the first comes before a sponsor is selected, and tenth
    // place misses the target of ninth. That single payment is half of the 600,000 for the
    // weekend.
    EXPECT_EQ(game().finance->GetProjected(FinanceCategory::SponsorBonuses), 300'000);
}

TEST_F(SponsorsTest, NothingIsSignedOrCountedUntilThePlayerConfirms) {
    const auto deal = Offer(10);
    // Accepting twice leaves two requests open, of which the fixture keeps the second. Confirming
    // that one signs the deal once, and both the balance and the season's income rise by a single
    // 450,000.
    sponsors().AcceptOffer(deal, {});
    sponsors().AcceptOffer(deal, {});
    EXPECT_EQ(sponsors().GetSlot(0), nullptr);

    request.onConfirmed();
    EXPECT_EQ(sponsors().GetSlot(0), deal);
    EXPECT_EQ(game().finance->GetBalance(), FinanceLedger::kStartingBalance + 450'000);
    EXPECT_EQ(game().player->seasonRecord.sponsorIncome, 450'000);
}

// A plain TEST, since the table and the texts are read without a career. The id in the message
// tells which row failed.
TEST(SponsorTableTest, EverySponsorHasItsTexts) {
    for (const SponsorDefinition& row : SponsorTable::GetRows()) {
        EXPECT_NE(Localisation::GetText(row.GetNameKey()), "") << row.id;
        EXPECT_NE(Localisation::GetText(row.GetCategoryKey()), "") << row.id;
    }
}

}  // namespace
}  // namespace undercut
