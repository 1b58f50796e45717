/*
 * Drives the garage, shop, design, upgrade and sponsor screens by clicks, then checks both the
 * model and what the screens show. SetUp starts a career for each test and notes the balance, from
 * which Spent later works out the net outlay. Multi-step actions such as buying or fitting a part
 * come from GarageActions. Where a popup asks for confirmation, Decline takes the one branch and
 * AnswerPopups the other, so many tests first decline, check that nothing changed, and then
 * accept.
 */
#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Service.h"
#include "client/app/App.h"
#include "client/screens/management/garage/PartOfferRow.h"
#include "client/ui/UiPalette.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/cars/CarPartSlotView.h"
#include "client/widgets/cars/CarPartsOverviewPanel.h"
#include "client/widgets/cars/PartRankBadge.h"
#include "client/widgets/people/DesignStaffCard.h"
#include "engine/Ui.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/car/PartTypeTable.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/car/offers/PartOffers.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/feed/TweetFeed.h"
#include "model/game/Achievements.h"
#include "model/game/Game.h"
#include "model/game/GameCounters.h"
#include "model/people/drivers/Driver.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/player/PlayerProgression.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventView.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"
#include "support/game/GarageActions.h"
#include "text/ColourUtility.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"

#include <algorithm>

namespace undercut {

namespace {

using namespace GarageActions;

// Gives the tests their career and short ways to read the player's money, design office and fitted
// parts.
class GarageScreensTest : public GameTest {
protected:
    using PartPair = std::array<const CarPart*, 2>;
    // By staff slot, the lead first: slots 0 and 2 work on the level and slot 1 on the condition.
    // The tests that compute a planned level or condition pass these same slots, so the two must
    // change together.
    static constexpr DesignRoles kRoles{DesignRole::Level, DesignRole::Condition, DesignRole::Level};
    static constexpr CarPartType kBrakes = CarPartType::Brakes;

    void SetUp() override {
        game.StartCareer();
        // Read only after the career has started, so that nothing the start itself does to the
        // balance counts as spent.
        startBalance = Game::Current().finance->GetBalance();
    }

    // An expense gives a positive result and an income a negative one: after earning 500 and
    // spending nothing, this is -500.
    Money Spent() const { return startBalance - Game::Current().finance->GetBalance(); }
    static PartDesignOffice& Office() { return *Game::Current().partDesign; }
    // The pair is indexed by car. It holds addresses, so two equal pairs mean the very same parts
    // and not merely parts with equal figures. The pointers do not keep a part alive.
    static PartPair Fitted(CarPartType type) {
        return {&Game::PlayerTeam().GetCar(0).GetPart(type), &Game::PlayerTeam().GetCar(1).GetPart(type)};
    }
    /// The level that each staff card shows once the team's staff are set to a brake design, lead first.
    std::vector<std::string> ShowBrakeDesignStaffLevels() {
        OpenDesign(game, kBrakes);
        AssignStaff(game, kRoles, 0);
        const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        std::vector<std::string> levels;
        for (const DesignStaffCard* card : screen.GetComponentsInChildren<DesignStaffCard>(false)) {
            const GameObject& text = Required(card->GetGameObject().FindChild("firstValueText"));
            levels.push_back(Required(text.GetComponent<Label>()).GetText());
        }
        return levels;
    }
    // Goes straight to the office, with no screen or popup involved. Nothing is charged on this
    // path, so a test that later sells the part finds just the scrap value in Spent.
    static void StartBrakeDesign() {
        Office().SetPartType(kBrakes);
        Office().StartDesign(nullptr, {0, 1}, {2});
    }

    Money startBalance = 0;
};

TEST_F(GarageScreensTest, BuysAPartAndFitsItToTheCarChosenLast) {
    const auto offer = Game::Current().partOffers->GetCurrentOffers().front();
    const CarPartType type = offer->part->type;
    // Noted before the purchase, because the test must recognise the part that car 0 keeps.
    const PartPair before = Fitted(type);

    AskToBuyPart(game, *offer);
    Decline(game);
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(game.GetScreenName(), Screens::kPartOffers);

    AskToBuyPart(game, *offer);
    game.AnswerPopups();
    // Once the part is paid for, it has to go on a car: until one is chosen, the player can
    // neither continue nor leave through the menu.
    EXPECT_FALSE(game.Press("continueButton"));
    EXPECT_FALSE(game.Press("menuButton"));
    // Car 0 is chosen first and car 1 afterwards. That car 0 still has its old part below shows
    // that the earlier choice left no trace.
    game.Click("car0");
    FitPart(game, 1);

    EXPECT_EQ(Fitted(type), (PartPair{before[0], offer->part.get()}));
    EXPECT_EQ(Spent(), offer->GetPrice());
    EXPECT_EQ(game.GetScreenName(), Screens::kCarSlots);
    // An offer that has been bought can't be asked for again, and the action reports that by
    // throwing.
    EXPECT_THROW(AskToBuyPart(game, *offer), std::runtime_error);
}

TEST_F(GarageScreensTest, ADoubleClickOnACarChoosesItForTheNewPart) {
    const auto offer = Game::Current().partOffers->GetCurrentOffers().front();
    const PartPair before = Fitted(offer->part->type);
    AskToBuyPart(game, *offer);
    game.AnswerPopups();
    // The second click must not undo the first, or Continue would have no car to fit the part to.
    game.DoubleClick("car1");
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(Fitted(offer->part->type), (PartPair{before[0], offer->part.get()}));
}

TEST_F(GarageScreensTest, AStandardPartShowsNoLevelBesideTheOthers) {
    const Championship& championship = Game::PlayerChampionship();
    const auto spec =
        std::ranges::find_if(kCarPartTypes, [&](CarPartType type) { return championship.IsSpecPart(type); });
    // Has to stop the test here, as spec is dereferenced from now on.
    ASSERT_NE(spec, kCarPartTypes.end()) << "the first series has no standard part";
    game.Open(Screens::kTeamDrivers);
    EXPECT_TRUE(game.Shows("Standard"));
    EXPECT_FALSE(game.Shows(std::to_string(Game::PlayerTeam().GetCar(0).GetPart(*spec).level)));
    EXPECT_TRUE(game.Shows(std::to_string(Game::PlayerTeam().GetCar(0).GetPart(kBrakes).level)));
    int ownLevels = 0;  // And the total is that of the levels on show.
    for (CarPartType type : kCarPartTypes) {
        if (!championship.IsSpecPart(type)) ownLevels += Game::PlayerTeam().GetCar(0).GetPart(type).level;
    }
    EXPECT_TRUE(game.Shows(std::to_string(ownLevels)));
    // The car's own sum takes in the standard parts as well. With own levels of 30 in all and a
    // standard part of level 4, the screen must show 30 and not 34.
    EXPECT_FALSE(game.Shows(std::to_string(Game::PlayerTeam().GetCar(0).GetLevelSum())));

    // Nor beside the offers, when the shop's list of the cars' parts is stepped on to it.
    game.Open(Screens::kPartOffers);
    const GameObject& overview = Required(UiManager::get_Instance()
                                              .get_CurrentScreen()
                                              ->GetGameObject()
                                              .GetComponentInChildren<CarPartsOverviewPanel>())
                                     .GetGameObject();
    // Looks inside the panel alone, so that a text of the same name elsewhere on the screen can't
    // answer for it.
    const auto shown = [&overview](std::string_view name) {
        return Required(Required(overview.FindChild(name)).GetComponent<Label>()).GetText();
    };
    // The step count bounds the search: if the standard type is not listed, the loop ends after
    // one round of the types and the assertion below fails, instead of clicking for ever.
    for (int step = 0; step < kCarPartTypeCount && shown("partTypeText") != Localisation::GetEnumText(*spec); ++step)
        game.Click("nextButton");
    ASSERT_EQ(shown("partTypeText"), Localisation::GetEnumText(*spec));
    for (const CarPartSlotView* line : overview.GetComponentsInChildren<CarPartSlotView>())
        EXPECT_EQ(Required(line->GetGameObject().FindChild("levelText")).GetComponent<Label>()->GetText(), "");
}

TEST_F(GarageScreensTest, EachSlotIsMarkedWithTheRankOfItsPartOrGreyForAStandardOne) {
    OpenCarsTab(game, Screens::kTeamDrivers);
    game.Click("car1/partsButton");
    ASSERT_EQ(game.GetScreenName(), Screens::kCarSlots);
    const Championship& championship = Game::PlayerChampionship();
    // Seat 1, to match the car whose slots were opened above.
    const Driver& driver = Game::PlayerTeam().GetSeatedDriver(1);
    const PartRanking& ranking = *championship.runner->parts;
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const std::vector<PartRankBadge*> badges = screen.GetComponentsInChildren<PartRankBadge>();
    // One badge for each part type; without this check, a screen with no badges would pass the
    // loop below.
    ASSERT_EQ(badges.size(), kCarPartTypes.size());
    for (const PartRankBadge* badge : badges) {
        const auto count = static_cast<float>(ranking.GetEntryCount(badge->partType));
        const auto position = static_cast<float>(ranking.GetRankForDriver(driver, badge->partType).position);
        // Position 1 is the best, so the colour scale has to be turned round: among 20 entries,
        // the first gets 19 out of 20 and the last gets 0.
        const Color expected = championship.IsSpecPart(badge->partType)
                                   ? UiPalette::Disabled
                                   : GameUtility::GetScaleColour(count - position, count);
        EXPECT_EQ(Required(badge->GetGameObject().GetComponent<Graphic>()).GetColour(), expected)
            << static_cast<int>(badge->partType);
    }
}

TEST_F(GarageScreensTest, APartThatSharesTheTopPlaceIsMarkedSoOnItsCarsSlotsAsInTheGarage) {
    Team& team = Game::PlayerTeam();
    PartRanking& ranking = *Game::PlayerChampionship().runner->parts;
    // Entry 0 is the top of the ranking. The cast drops any fraction; a value that had one would
    // not be equalled, and the assertion on the rank would stop the test.
    const int best = static_cast<int>(ranking.GetEntry(0, kBrakes)->value);
    team.GetCar(1).GetPart(kBrakes).level = best;
    // The ranking has to be told of the new level; the line above changes the part alone.
    ranking.UpdateCarPart(team, 1, best, kBrakes);
    // First place, shared. The screens show the shared mark as the equals sign in \"=1st\".
    ASSERT_EQ(ranking.GetRank(team, 1, kBrakes), (Rank{1, true}));

    OpenCarsTab(game, Screens::kTeamDrivers);
    EXPECT_TRUE(game.Shows("=1st"));
    game.Click("car1/partsButton");
    ASSERT_EQ(game.GetScreenName(), Screens::kCarSlots);
    EXPECT_TRUE(game.Shows("=1st"));
}

TEST_F(GarageScreensTest, EachPressOfAHeadingReversesTheOffersOnceHoweverOftenTheyWereShown) {
    // Gives the prices from top to bottom as the controls are listed, finding each offer through
    // the buy button in its row. It reads the screen anew at each call, so it can be used before
    // and after a press.
    const auto listedPrices = [this] {
        std::vector<Money> prices;
        for (const UiControl& control : game.Controls()) {
            if (control.name == "buyButton")
                prices.push_back(control.object->GetComponentInParents<PartOfferRow>()->GetOffer()->GetPrice());
        }
        return prices;
    };
    // The offers are shown, left and shown again on purpose. Were the heading connected anew at
    // each showing, one press would reverse the list twice and seem to do nothing.
    OpenCarsTab(game, Screens::kPartOffers);
    game.ClickTab(Screens::kTeamDrivers);
    game.ClickTab(Screens::kPartOffers);

    game.Click("priceHeading");
    // The count comes first because an empty list, or one of a single offer, would pass as sorted.
    ASSERT_EQ(listedPrices().size(), 4u);  // The fifth is held back.
    EXPECT_TRUE(std::ranges::is_sorted(listedPrices()));
    // The second press reverses the order, from cheapest first to dearest first.
    game.Click("priceHeading");
    EXPECT_TRUE(std::ranges::is_sorted(listedPrices(), std::greater{}));
}

TEST_F(GarageScreensTest, AnOffersDifferencesCountUpAndADrawnLevelShowsADash) {
    OpenCarsTab(game, Screens::kPartOffers);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    CarPartSlotView& slot = Required(Required(screen.GetComponentInChildren<PartOfferRow>())
                                         .GetGameObject()
                                         .GetComponentInChildren<CarPartSlotView>());
    // The part that both comparisons below are measured against: level 5, condition 60.
    const CarPart worse(kBrakes, 5, 60);
    slot.ShowComparison(CarPart(kBrakes, 5, 80), worse);
    // The figures count up to their final value, so the text is read only after the clock has
    // moved on.
    game.StepSeconds(1);
    const auto difference = [&](std::string_view name) -> const Label& {
        return *Required(slot.GetGameObject().FindChild(name)).GetComponent<Label>();
    };
    // The levels are equal, 5 - 5 = 0, which shows as a dash instead of a zero and still takes the
    // positive colour. The condition gives 80 - 60 = +20.
    EXPECT_EQ(difference("levelDifferenceText").GetText(), UiPalette::MinusText);
    EXPECT_EQ(difference("levelDifferenceText").GetColour(), UiPalette::Positive);
    EXPECT_EQ(difference("conditionDifferenceText").GetText(), "+20%");

    // Now both figures fall: 3 - 5 = -2 for the level and 40 - 60 = -20 for the condition.
    slot.ShowComparison(CarPart(kBrakes, 3, 40), worse);
    game.StepSeconds(1);
    EXPECT_EQ(difference("levelDifferenceText").GetText(), "-2");
    EXPECT_EQ(difference("conditionDifferenceText").GetColour(), UiPalette::Negative);
}

TEST_F(GarageScreensTest, TheStaffAssignedToADesignOutlastAVisitToTheOptions) {
    Game::Current().upgrades->CompleteUpgrade(UpgradeId::DesignStudio);
    OpenDesign(game, kBrakes);
    AssignStaff(game, kRoles);
    // Worked out before the visit to the options, from the slots that kRoles gives to the level;
    // the next line does the same for the condition. Staff lost or moved on the way would make the
    // job differ from these figures.
    const int plannedLevel = Office().ComputeDesignLevel({0, 2}, nullptr);
    const int plannedCondition = Office().ComputeDesignCondition({1}, nullptr);
    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();

    ASSERT_TRUE(game.Press("continueButton")) << "the staff are still assigned";
    game.AnswerPopups();
    ASSERT_EQ(Office().GetJobs().size(), 1u);
    const CarPart& part = *Office().GetJobs().front().part;  // As planned until the design is revealed.
    EXPECT_EQ(part.level, plannedLevel);
    EXPECT_EQ(part.GetCondition(), plannedCondition);
}

TEST_F(GarageScreensTest, DesignsAPartRevealsItOnceAndFitsIt) {
    Game::Current().upgrades->CompleteUpgrade(UpgradeId::DesignStudio);
    OpenDesign(game, kBrakes);
    // A design can't begin while no staff are assigned to it.
    EXPECT_FALSE(game.Press("continueButton"));
    AssignStaff(game, kRoles);
    const int plannedLevel = Office().ComputeDesignLevel({0, 2}, nullptr);

    // Leaves the design screen and comes back, to see that the assignment survives.
    game.Click("unlockLeadButton");
    game.Back();
    game.Continue();  // The jobs have outlasted the visit.
    // Declining the cost must leave no trace: no money is taken and no job is started, and the
    // same screen can then be confirmed.
    Decline(game);
    EXPECT_EQ(Spent(), 0);
    EXPECT_FALSE(Office().HasJobs());

    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(Spent(), PartTypeTable::GetDesignCost(kBrakes));
    EXPECT_EQ(game.GetScreenName(), Screens::kPartChoice);

    // One week is enough to finish the brakes, and the popup that follows leads to the result
    // screen.
    Office().AdvanceWeek();
    game.AnswerPopups();
    ASSERT_EQ(game.GetScreenName(), Screens::kDesignResult);
    // A copy, because the office lets go of the job once the part is fitted, while its part and
    // level change are still needed below.
    const DesignJob job = *Office().GetFinishedJob();
    // Leaves the result and returns to it through FitFinishedDesign, which gives the reveal a
    // chance to run twice.
    game.Back();
    FitFinishedDesign(game, 0);

    EXPECT_EQ(Fitted(kBrakes)[0], job.part.get());
    // The change is applied once. With a planned level of 12 and a change of 2 this is 14; a
    // second reveal would make it 16.
    EXPECT_EQ(job.part->level, plannedLevel + job.levelDelta);
    EXPECT_FALSE(Office().HasJobs());
    // The cost of the design is all that is paid, as fitting the part is free.
    EXPECT_EQ(Spent(), PartTypeTable::GetDesignCost(kBrakes));
}

TEST_F(GarageScreensTest, EachStaffCardShowsWhatTheLeadershipMakesOfItsWorkTheLeadsOwnIncluded) {
    for (UpgradeId id : {UpgradeId::DesignStudio, UpgradeId::ProjectOffice})
        Game::Current().upgrades->CompleteUpgrade(id);
    struct Case {
        int leadership, performance;
        std::string shown;  // Before the cap of 20; a weak lead can take a junior's work below nothing.
    };
    // The shown level is performance plus the lead's leadership: 10 + 3 = +13, and 1 - 5 = -4.
    for (const Case& each : {Case{3, 10, "+13"}, Case{-5, 1, "-4"}}) {
        for (int slot = 0; slot < Team::kStaffCount; ++slot) {
            StaffStats& stats = Game::PlayerTeam().GetStaff(slot)->stats;
            // Bonuses left from the career's own staff would shift the expected sums, so they go
            // before the values are set.
            stats.ClearBonuses();
            stats.SetAttribute(StaffAttribute::Performance, each.performance, BoundedStat::kMax);
            // Leadership is given to the lead alone. If every card still shows the same sum, the
            // lead's value has reached the others and the lead's own work too.
            stats.SetCappedValue(slot == 0 ? each.leadership : 0);
            // Nobody is a specialist here, which keeps that bonus out of the sum.
            stats.categoryIndex = CarPartType::None;
        }
        // The round brackets matter: they make kStaffCount copies of the one text.
        EXPECT_EQ(ShowBrakeDesignStaffLevels(), std::vector<std::string>(Team::kStaffCount, each.shown))
            << each.leadership;
        const StaffMember& lead = *Game::PlayerTeam().GetStaff(0);
        // The office's own figure for the lead, with the same person passed as worker and as
        // leader, must agree with the card.
        EXPECT_EQ(GameUtility::FormatSignedInt(
                      PartDesignOffice::StaffContribution(lead, PartDesignOffice::Focus::Level, &lead, kBrakes), true),
                  each.shown);
    }
}

TEST_F(GarageScreensTest, ASpecialistsCardCountsTheBonusThatTheirOwnPartTypeEarns) {
    Game::Current().upgrades->CompleteUpgrade(UpgradeId::DesignStudio);
    for (int slot = 0; slot < Team::kStaffCount; ++slot) {
        StaffStats& stats = Game::PlayerTeam().GetStaff(slot)->stats;
        stats.ClearBonuses();
        stats.SetAttribute(StaffAttribute::Performance, 10, BoundedStat::kMax);
        stats.SetCappedValue(0);
        // One specialist in brakes, one in another type and one in none, so that a bonus given for
        // any speciality at all would show up.
        stats.categoryIndex = slot == 0 ? kBrakes : slot == 1 ? CarPartType::Gearbox : CarPartType::None;
    }
    // Performance is 10 throughout and leadership 0. The brake specialist gets 5 more; the gearbox
    // specialist gets nothing for a brake design.
    EXPECT_EQ(ShowBrakeDesignStaffLevels(), (std::vector<std::string>{"+15", "+10", "+10"}));
}

TEST_F(GarageScreensTest, BackOffersToSellADesignAndSellingRestoresBothCars) {
    const PartPair before = Fitted(kBrakes);
    StartBrakeDesign();
    Office().FinishAllNow();
    game.AnswerPopups();
    game.Continue();
    game.Click("car0");
    // With the swap on, the new part goes to car 0 and the part it replaces moves to car 1, so
    // both cars change.
    game.Click("swapToggle");
    EXPECT_EQ(Fitted(kBrakes), (PartPair{Office().GetFinishedPart().get(), before[0]}));

    game.Back();
    // Refusing to sell stays on the fitting screen and keeps the finished design.
    Decline(game);
    EXPECT_EQ(game.GetScreenName(), Screens::kPartFitting);
    EXPECT_TRUE(Office().HasFinishedJob());

    game.Back();
    game.AnswerPopups();
    // Selling undoes the fitting on both cars, including car 1, which had only received the other
    // car's part.
    EXPECT_EQ(Fitted(kBrakes), before);
    EXPECT_EQ(Spent(), -PartTypeTable::GetScrapValue(kBrakes));
    EXPECT_FALSE(Office().HasJobs());
}

TEST_F(GarageScreensTest, AnIncomeIsTakenHoweverFarTheTeamIsOverdrawn) {
    StartBrakeDesign();
    Office().FinishAllNow();
    game.AnswerPopups();
    game.Continue();
    // Settlements may take the balance past the limit that optional spending keeps to.
    FinanceLedger& ledger = *Game::Current().finance;
    // Ten million beyond the limit, so an ordinary purchase would be out of reach.
    constexpr Money kOverdrawn = FinanceLedger::kOverdraftLimit - 10'000'000;
    // The expense is the distance from the present balance to the target: from 5 million down to
    // -20 million takes 25 million. The balance then stands at exactly kOverdrawn.
    ledger.ApplyTransaction({ledger.GetBalance() - kOverdrawn, FinanceCategory::Events, TransactionType::Expense});
    const auto accept = [this] {
        game.StepSeconds(0.3f);
        game.Click("confirmButton");
        game.AnswerPopups();
    };

    game.Back();
    accept();
    EXPECT_FALSE(Office().HasJobs());
    EXPECT_EQ(ledger.GetBalance(), kOverdrawn + PartTypeTable::GetScrapValue(kBrakes));

    SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    SponsorManager::DealPtr offer;
    // Stops at the first slot that has a suitable offer. HasPaymentA picks the deals that pay on
    // signing, as the final check needs an income at once.
    for (int slot = 0; slot < SponsorManager::kSlotCount && !offer; ++slot) {
        for (const auto& each : sponsors.GetDealsForSlot(slot)) {
            if (each->sponsor->HasPaymentA()) offer = each;
        }
    }
    ASSERT_TRUE(offer);
    // Taken anew, because the sale above has already moved the balance.
    const Money before = ledger.GetBalance();
    AskToSignSponsor(game, *offer);
    accept();
    EXPECT_EQ(sponsors.GetSlot(offer->GetSlot()), offer);
    EXPECT_EQ(ledger.GetBalance(), before + offer->sponsor->GetPaymentA());
}

TEST_F(GarageScreensTest, APartThatTheRulesMakeStandardIsNoLongerSoldOrFitted) {
    constexpr CarPartType kEngine = CarPartType::Engine;
    Championship& championship = Game::PlayerChampionship();
    const ChampionshipRules standardEngine = championship.rules;
    ASSERT_TRUE(championship.IsSpecPart(kEngine)) << "the first series has no standard engine";
    // A copy with the standard parts lifted, under which an engine can be both designed and sold.
    ChampionshipRules ownEngines = standardEngine;
    ownEngines.specPartRule = SpecPartRule::None;
    championship.ChangeRules(ownEngines);
    const auto offer = Game::Current().partOffers->GetCurrentOffers().front();
    // The offer's part is replaced by an engine, so that the shop has one on sale when the rules
    // change back.
    offer->part = std::make_shared<CarPart>(kEngine, 500, 80);
    Office().SetPartType(kEngine);
    Office().StartDesign(nullptr, {0, 1}, {2});

    // The rules return while an engine is still on offer and another is being designed, which are
    // the two cases under test.
    championship.ChangeRules(standardEngine);
    // Noted after the last change of rules, so that whatever the change does to the fitted engines
    // is not taken for an effect of the sale.
    const PartPair before = Fitted(kEngine);
    EXPECT_THROW(AskToBuyPart(game, *offer), std::runtime_error);
    // A design already under way is still finished and shown, but selling is all that can be done
    // with it.
    Office().FinishAllNow();
    game.AnswerPopups();
    ASSERT_EQ(game.GetScreenName(), Screens::kDesignResult);
    game.Continue();
    // Neither car can be chosen, and the hint on the screen says why.
    EXPECT_FALSE(game.Press("car0"));
    EXPECT_FALSE(game.Press("car1"));
    EXPECT_TRUE(game.Shows(Localisation::GetText("Part.Standard.Hint")));
    game.Click("sellButton");
    game.AnswerPopups();
    EXPECT_EQ(Fitted(kEngine), before);
    EXPECT_EQ(Spent(), -PartTypeTable::GetScrapValue(kEngine));
    EXPECT_FALSE(Office().HasJobs());
}

TEST_F(GarageScreensTest, AGiftLeavesADesignOfTheSameTypeAloneAndEarnsNothingThatADesignEarns) {
    // Tells whether one of the first ten templates of a category has been used, which shows that a
    // message of that kind was posted.
    const auto posted = [](FeedCategory category) {
        for (int position = 0; position < 10; ++position) {
            if (Game::Current().tweetFeed->IsTemplateUsed(category, position)) return true;
        }
        return false;
    };
    // A brake design is under way when a brake part arrives as a gift. Since the types match,
    // fitting the gift could be mistaken for fitting the design.
    StartBrakeDesign();
    // Read after the design has started, so that only the gift can change it.
    const std::int64_t experience = App::get_Instance().playerProgression->GetExperience();
    const auto gift = std::make_shared<CarPart>(kBrakes, 500, 90);
    Service<RandomEventView>::Find()->OpenPartFitting(gift);
    game.Settle();
    FitPart(game, 1);

    EXPECT_EQ(Fitted(kBrakes)[1], gift.get());
    EXPECT_TRUE(Office().IsDesigning(kBrakes));
    EXPECT_EQ(App::get_Instance().playerProgression->GetExperience(), experience);
    EXPECT_FALSE(IsAchievementUnlocked(Achievement::PartDesigned));
    EXPECT_FALSE(posted(FeedCategory::DesignedPartFitted));
    // In the feed, a gift counts as a bought part.
    EXPECT_TRUE(posted(FeedCategory::BoughtPartFitted));
}

TEST_F(GarageScreensTest, ASwapHoldsOnlyWhenConfirmed) {
    const PartPair before = Fitted(kBrakes);
    // The swap is shown but not confirmed, so going back must return each part to its car.
    TrySwap(game, kBrakes, 1);
    game.Back();
    EXPECT_EQ(Fitted(kBrakes), before);

    SwapParts(game, kBrakes);
    EXPECT_EQ(Fitted(kBrakes), (PartPair{before[1], before[0]}));
    EXPECT_EQ(game.GetScreenName(), Screens::kCarSlots);
    // Swapping costs nothing.
    EXPECT_EQ(Spent(), 0);
}

TEST_F(GarageScreensTest, ADriverFindsASwappedPartWorseOnlyWhenItIs) {
    // Each driver is offered the other car's part. In the second row, driver 0 goes from level 100
    // to 120 and is content although the condition falls from 50 to 30, while driver 1 goes from
    // 120 to 100. In the third, driver 0 drops from 70 to 50 at an equal level.
    const struct {
        int level0, condition0, level1, condition1;
        bool worse0, worse1;
    } cases[] = {
        {100, 50, 100, 50, false, false},  // The same part either way.
        {100, 50, 120, 30, false, true},   // The level counts first.
        {100, 70, 100, 50, true, false},   // At an equal level, the condition.
    };
    const RandomEventView& view = Required(Service<RandomEventView>::Find());
    Team& team = Game::PlayerTeam();
    for (const auto& each : cases) {
        team.GetCar(0).FitPart(std::make_shared<CarPart>(kBrakes, each.level0, each.condition0));
        team.GetCar(1).FitPart(std::make_shared<CarPart>(kBrakes, each.level1, each.condition1));
        // The question is put while the swap is only proposed, as that is when each driver has a
        // candidate part.
        TrySwap(game, kBrakes, 0);
        EXPECT_EQ(view.IsCandidateWorseForDriver(team.GetSeatedDriver(0)), each.worse0) << each.level1;
        EXPECT_EQ(view.IsCandidateWorseForDriver(team.GetSeatedDriver(1)), each.worse1) << each.level1;
        game.Back();
        // With the proposal withdrawn there is nothing to compare, which is a third answer beside
        // better and worse.
        EXPECT_EQ(view.IsCandidateWorseForDriver(team.GetSeatedDriver(0)), std::nullopt);
    }
}

TEST_F(GarageScreensTest, BuysAnUpgradeAndShowsItInTheTopBar) {
    const UpgradeManager& upgrades = *Game::Current().upgrades;
    AskToBuyUpgrade(game, UpgradeId::KartTrack);
    Decline(game);
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(upgrades.GetStatus(UpgradeId::KartTrack), UpgradeStatus::Available);
    // The progress figure stands for an upgrade under way, so it must be missing until one is
    // bought.
    EXPECT_FALSE(game.Shows("0%"));

    BuyUpgrade(game, UpgradeId::KartTrack);
    EXPECT_EQ(Spent(), UpgradeTable::GetItem(UpgradeId::KartTrack).GetCost());
    EXPECT_EQ(upgrades.GetStatus(UpgradeId::KartTrack), UpgradeStatus::InProgress);
    EXPECT_TRUE(game.Shows("0%"));
    // Work on the kart track has only begun, and that does not yet make this upgrade available.
    EXPECT_THROW(AskToBuyUpgrade(game, UpgradeId::ReactionGym), std::runtime_error);
}

TEST_F(GarageScreensTest, ALockedUpgradeShowsWhatItNeedsButNotItsPriceNorItsLength) {
    ASSERT_EQ(Game::Current().upgrades->GetStatus(UpgradeId::ReactionGym), UpgradeStatus::Locked);
    OpenCarsTab(game, Screens::kUpgradeDetail);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // The row is found for either upgrade, so the test asks whether it is active and not whether
    // it exists.
    const GameObject& costRow = Required(screen.FindChild("costRow"));
    for (const auto& [id, shown] : {std::pair{UpgradeId::ReactionGym, false}, std::pair{UpgradeId::KartTrack, true}}) {
        game.Click(fmt::format("upgrade{}", ToInt(id)));
        EXPECT_EQ(costRow.IsActiveInHierarchy(), shown) << ToInt(id);
    }
    // The loop ended on the kart track, so the locked upgrade is chosen again before its
    // requirement is looked for.
    game.Click(fmt::format("upgrade{}", ToInt(UpgradeId::ReactionGym)));
    EXPECT_TRUE(game.Shows(Localisation::GetText(UpgradeTable::GetItem(UpgradeId::KartTrack).GetNameKey())));
}

TEST_F(GarageScreensTest, AQuickTapOnTheTopBarsUpgradesListsTheOthersUntilATouchElsewhere) {
    // Two upgrades are needed: one for the bar itself and another for the list that opens from it.
    Game::Current().upgrades->StartUpgrade(UpgradeId::KartTrack, 2);
    Game::Current().upgrades->StartUpgrade(UpgradeId::MarketingOffice, 2);
    game.AnswerPopups();
    game.Open(Screens::kTeamDrivers);
    const GameObject& upgradeList = *Hud::Find()->GetGameObject().FindChild("upgradeList");
    const GameObject& others = *upgradeList.FindChild("expandedList");
    ASSERT_FALSE(others.IsActiveSelf());

    // The press and the release come within one frame, as a tap on a touch screen often does.
    game.Click(upgradeList);
    EXPECT_TRUE(others.IsActiveSelf());
    // A second tap keeps the list open; it does not act as a switch.
    game.Click(upgradeList);
    EXPECT_TRUE(others.IsActiveSelf());
    game.Tap({640, 360});  // Between the two cars.
    EXPECT_FALSE(others.IsActiveSelf());
}

TEST_F(GarageScreensTest, TheTopBarFitsTheFiguresOfSeveralDesignsBesideAnUpgrade) {
    // A finished design waits at 99% with the longest name; the list opens on it.
    for (const CarPartType type : {CarPartType::Suspension, CarPartType::FrontWing}) {
        Office().SetPartType(type);
        Office().StartDesign(nullptr, {0, 1}, {2});
    }
    Office().AdvanceWeek();
    // Started after the week has passed, so that the week does not count towards it.
    Game::Current().upgrades->StartUpgrade(UpgradeId::KartTrack, 2);
    game.AnswerPopups();
    for (const Language language : kSupportedLanguages) {
        // The language is set before the screen is opened, so that its texts are laid out in that
        // language.
        Localisation::SetLanguage(language);
        for (const std::string_view screen : {Screens::kTeamDrivers, Screens::kHome}) {
            game.Open(screen);
            ASSERT_TRUE(game.Shows("99%"));
            EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << " " << screen;
        }
    }
    // The language belongs to no test in particular, so it is put back by hand.
    Localisation::SetLanguage(Language::English);
}

TEST_F(GarageScreensTest, TheGarageNamesTheCarRankBesideALongDriverName) {
    // Both names are drawn from one country's list, and the caption is longest in Russian.
    Game::PlayerTeam().GetSeatedDriver(0).name = "Konstantin Brandstätter";
    Game::PlayerTeam().GetSeatedDriver(1).name = "Maximiliano Umpiérrez";
    for (const Language language : {Language::English, Language::German, Language::Russian}) {
        Localisation::SetLanguage(language);
        game.Open(Screens::kTeamDrivers);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(GarageScreensTest, TheGarageShowsTheLongestNamesThatCanBeTypedInFull) {
    // A name field takes 24 characters: names of several words, and of one long word.
    Game::PlayerTeam().GetSeatedDriver(0).SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
    // All four names have exactly 24 characters, as in 10 + 1 + 8 + 1 + 4 for the first. An umlaut
    // counts as one character, although it takes two bytes in UTF-8.
    Game::PlayerTeam().GetSeatedDriver(1).SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
    ForEnglishAndGerman([&](Language) {
        game.Open(Screens::kTeamDrivers);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
        // Asked separately, because a long word can be split across lines without any of it being
        // cut off.
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        // Leaves the garage, so that the next language opens it afresh.
        game.Open(Screens::kHome);
    });
}

TEST_F(GarageScreensTest, TheGarageCountsTheBuiltUpgradesOfEachTier) {
    Game::Current().upgrades->CompleteUpgrade(UpgradeId::KartTrack);
    const int builtTier = UpgradeTable::GetItem(UpgradeId::KartTrack).GetTier();
    game.Open(Screens::kTeamDrivers);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    for (int tier = 0; tier < kUpgradeTierCount; ++tier) {
        const Label& text = *screen.FindChild(fmt::format("tier{}", tier))->GetComponent<Label>();
        // Only the tier of the finished upgrade counts it; the others must stay at none of their
        // eight.
        EXPECT_EQ(text.GetText(), tier == builtTier ? "1/8" : "0/8") << tier;
    }
}

TEST_F(GarageScreensTest, SignsASponsorOnlyOnConfirmation) {
    SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    SponsorManager::DealPtr offer;
    for (int slot = 0; slot < SponsorManager::kSlotCount; ++slot) {
        for (const auto& each : sponsors.GetDealsForSlot(slot)) {
            // The search runs on through the slots, so the last offer that pays on signing is the
            // one used.
            if (each->sponsor->HasPaymentA()) offer = each;
        }
    }
    ASSERT_TRUE(offer);
    // A reference, so it follows the season's record as it changes; incomeBefore below is a copy
    // and keeps the old amount.
    const Money& income = Game::Current().player->seasonRecord.sponsorIncome;
    const Money incomeBefore = income;

    AskToSignSponsor(game, *offer);
    Decline(game);
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(income, incomeBefore);
    EXPECT_FALSE(sponsors.GetSlot(offer->GetSlot()));
    // The count of signed deals must also be untouched by an offer that was declined.
    EXPECT_EQ(Game::Current().counters->GetValue(SponsorDeal::GetCounterKey(offer->GetSlot())), 0);

    SignSponsor(game, *offer);
    EXPECT_EQ(sponsors.GetSlot(offer->GetSlot()), offer);
    // The payment comes in, hence the minus sign: a payment of 1,000 makes Spent -1,000.
    EXPECT_EQ(Spent(), -offer->sponsor->GetPaymentA());
    EXPECT_EQ(income - incomeBefore, offer->sponsor->GetPaymentA());
}

TEST_F(GarageScreensTest, TheSponsorOfferChosenOutlastsAVisitToTheOptions) {
    SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    // Looks for the first slot with at least two offers. The second offer is then chosen, because
    // a screen that forgot the choice might fall back on the first and still seem right.
    int slot = 0;
    while (slot < SponsorManager::kSlotCount && sponsors.GetDealsForSlot(slot).size() < 2) ++slot;
    ASSERT_LT(slot, SponsorManager::kSlotCount) << "no slot with two offers";
    const auto offer = sponsors.GetDealsForSlot(slot)[1];

    game.ClickTab(Screens::kSponsors);
    game.Click(fmt::format("slot{}/offersButton", slot));
    game.Click("offer1");
    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kSponsors);
    // Confirms whichever offer the screen still holds, so signing the second one proves that the
    // choice was kept.
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(sponsors.GetSlot(slot), offer);

    // Going home and returning by the tab opens the screen anew, unlike Back from the options, and
    // the choice is not kept then.
    game.Open(Screens::kHome);
    game.ClickTab(Screens::kSponsors);
    EXPECT_FALSE(game.Press("offer0")) << "shown afresh, the screen opens on the slots";
}

}  // namespace

}  // namespace undercut
