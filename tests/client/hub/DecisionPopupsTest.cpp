/*
 * Drives the popups that ask the player for a decision: confirming a transaction and answering a
 * random event. The event tests mostly go through PreviewEffects, which rewrites the first answer
 * of a table event, shows it and ticks that answer. They then read the preview from the top popup,
 * confirm, and compare the model with what was promised. The ledger tests watch the balance
 * instead, at and beyond the overdraft limit.
 */
#include "base/Lists.h"
#include "base/Service.h"
#include "client/hub/HubTest.h"
#include "client/screens/management/events/PersonPreviewCells.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/people/drivers/Driver.h"
#include "model/people/traits/TraitId.h"
#include "model/season/championship/Championship.h"
#include "model/season/events/RandomEventManager.h"
#include "model/season/events/RandomEventTable.h"
#include "model/season/events/RandomEventView.h"

namespace undercut {
namespace {

class DecisionPopupsTest : public HubTest {
protected:
    static RandomEventManager& events() { return *Game::Current().randomEvents; }

    // Puts an event up directly, without waiting for a week that has one. The manager gets it as
    // its current event as well as the view, because the tests go on to confirm an answer and look
    // at what it did.
    static void ShowEvent(RandomEventDefinition& event) {
        event.Prepare();
        events().currentEvent = event;
        Service<RandomEventView>::Get().ShowEvent(event);
    }

    /// The table's first event, with other consequences for its first answer.
    void PreviewEffects(std::vector<RandomEventEffect> effects) {
        // The definition is edited in place through the reference, so it has to be changed before
        // ShowEvent prepares it.
        RandomEventDefinition& event = events().GetTable().GetDefinition(0);
        // With the first seat as the subject, the effects land on driver 0 and car 0, which is
        // where the tests look for them.
        event.subjectRole = SubjectRole::FirstSeat;
        event.options[0].effects = std::move(effects);
        ShowEvent(event);
        Tick("optionRows", 0);
        game.StepSeconds(1);
    }

    /// What the one shown preview cell of that kind writes.
    template <class Cell>
    static std::vector<std::string> GetPreviewTexts() {
        const GameObject& popup = GameDriver::FindTopPopup()->GetGameObject();
        const std::vector<Cell*> cells = popup.GetComponentsInChildren<Cell>(false);
        // A fatal assertion needs a function that returns void, so this one only records the
        // failure and the check for an empty list keeps front() from being called on nothing.
        EXPECT_EQ(cells.size(), 1u);
        std::vector<std::string> texts;
        if (cells.empty()) return texts;
        // The type of the cell depends on the template parameter, so the compiler needs the word
        // template to read the angle bracket as the start of an argument list.
        for (const Label* label : cells.front()->GetGameObject().template GetComponentsInChildren<Label>(false))
            texts.push_back(label->GetText());
        return texts;
    }
};

TEST_F(DecisionPopupsTest, AnExpenseIsBookedOnlyOnceConfirmedAndWithinTheOverdraft) {
    const auto ask = [&](Money amount) {
        ledger().ConfirmTransaction({}, {}, {.amount = amount, .type = TransactionType::Expense, .text = "Parts"});
        game.StepSeconds(0.3f);
    };
    // The starting balance less 15,000,000 is exactly the overdraft limit, as the end of the test
    // shows, so one dollar more is refused and reported as $1 short.
    ask(15'000'001);
    EXPECT_TRUE(game.Shows("You are $1 short"));
    EXPECT_FALSE(game.Press("confirmButton"));
    game.Click("cancelButton");
    EXPECT_EQ(ledger().GetBalance(), FinanceLedger::kStartingBalance);

    // Landing on the limit itself is still allowed.
    ask(15'000'000);
    game.Click("confirmButton");
    // Once confirmed, neither button takes another press, so the expense cannot be booked twice or
    // cancelled after the fact.
    EXPECT_FALSE(game.Press("confirmButton"));
    EXPECT_FALSE(game.Press("cancelButton"));
    game.AnswerPopups();
    EXPECT_EQ(ledger().GetBalance(), FinanceLedger::kOverdraftLimit);
}

// Settlements may take the balance past the limit, where letting someone go without severance must stay possible.
TEST_F(DecisionPopupsTest, ATransactionThatCostsNothingIsNotRefusedPastTheOverdraft) {
    constexpr Money kOverdrawn = FinanceLedger::kOverdraftLimit - 1'000'000;
    // Spending the difference between the balance and the target lands exactly on the target,
    // $1,000,000 past the limit. ApplyTransaction gets there without the popup, which would refuse
    // it.
    ledger().ApplyTransaction({.amount = ledger().GetBalance() - kOverdrawn, .type = TransactionType::Expense});
    const auto ask = [&](Money amount, Money projectionChange) {
        ledger().ConfirmTransaction({}, {},
                                    {.amount = amount,
                                     .type = TransactionType::Expense,
                                     .text = "Release",
                                     .projectionChange = projectionChange});
        game.StepSeconds(0.3f);
    };
    // The $1,000,000 already past the limit and the $1 asked for make $1,000,001. The better
    // projection does not excuse an expense that costs something.
    ask(1, 40'000);
    EXPECT_TRUE(game.Shows("You are $1,000,001 short"));
    EXPECT_FALSE(game.Press("confirmButton"));
    game.Click("cancelButton");
    ask(0, -40'000);  // A signing without a fee, whose wage would deepen the debt race by race.
    EXPECT_TRUE(game.Shows("short"));
    EXPECT_FALSE(game.Press("confirmButton"));
    game.Click("cancelButton");

    // No cost and a projection that improves: this is the one of the three requests that goes
    // through past the limit.
    ask(0, 40'000);
    EXPECT_FALSE(game.Shows("short"));
    // Read while the popup is still open, to be compared after confirming.
    const Money projected = ledger().GetProjectedTotal();
    game.Click("confirmButton");
    game.AnswerPopups();
    EXPECT_EQ(ledger().GetBalance(), kOverdrawn);
    EXPECT_EQ(ledger().GetProjectedTotal(), projected) << "the popup only shows the change";
}

TEST_F(DecisionPopupsTest, APendingEventIsAnsweredBeforeTheWeekPasses) {
    // Making the current week an event week lets OnSunday bring up an event without playing on to
    // one.
    events().eventWeeks = {Game::Current().clock->GetCurrentWeek()};
    events().OnSunday();
    const DateTime start = today();
    game.Continue();
    game.StepSeconds(0.3f);
    // No answer is ticked yet, so there is nothing to confirm.
    EXPECT_FALSE(game.Press("confirmButton"));
    Tick("optionRows", 0);
    game.Click("confirmButton");
    game.AnswerPopups();

    EXPECT_EQ(events().answeredCount, 1);
    EXPECT_FALSE(events().IsEventPending());
    // Continue was spent on the event, so the date has not moved.
    EXPECT_EQ(today(), start);
}

TEST_F(DecisionPopupsTest, AnAnswerIsPreviewedAsItThenTurnsOut) {
    using enum RandomEventEffect::Type;
    CarPart& engine = Game::PlayerTeam().GetCar(0).GetPart(CarPartType::Engine);
    engine.SetCondition(90);
    // 90 and 30 would make 120, but condition stops at 100, and the preview has to stop there too.
    // Money effects count in millions, so -0.5 takes 500,000 from the balance.
    PreviewEffects({{EngineCondition, 30}, {Money, -0.5f}});
    EXPECT_TRUE(game.Shows("100%"));
    EXPECT_FALSE(game.Shows("120%"));

    game.Click("confirmButton");
    game.AnswerPopups();
    EXPECT_EQ(engine.GetCondition(), 100);
    EXPECT_EQ(ledger().GetBalance(), FinanceLedger::kStartingBalance - 500'000);
}

// A driver banks no more points than there is room for below the potentials, and the preview counts no further.
TEST_F(DecisionPopupsTest, DevelopmentPointsArePreviewedAsFarAsTheDriverCanBankThem) {
    Driver& driver = *Game::PlayerTeam().GetDriver(0);
    const int room = driver.stats.SumRoomToPotential();
    ASSERT_GT(room, 0);
    // One point short of the room: of the 3 points offered just 1 fits, so the preview shows the
    // room as the total and +1 as the change, not +3.
    driver.development.SetPoints(room - 1, false);
    PreviewEffects({{RandomEventEffect::Type::DevelopmentPoints, 3}});
    EXPECT_THAT(GetPreviewTexts<DevelopmentPreviewCell>(),
                testing::IsSupersetOf({std::to_string(room), std::string("+1")}));

    game.Click("confirmButton");
    game.AnswerPopups();
    EXPECT_EQ(driver.development.points, room);
}

// A trait's bonus rides on top of a driver's own marketability, which the answer moves only within its range.
TEST_F(DecisionPopupsTest, MarketabilityIsPreviewedWithTheTraitsBonusAsTheAnswerLeavesIt) {
    DriverStats& stats = Game::PlayerTeam().GetDriver(0)->stats;
    stats.SetMarketability(3);
    stats.AddMarketabilityBonus(-1);
    // The driver's own 3 and the trait's -1 show as 2. The answer cannot lift the 3 any higher, so
    // the total stays at 2 and the change reads +0. Adding 1 to the shown 2 would wrongly promise
    // 3.
    PreviewEffects({{RandomEventEffect::Type::Marketability, 1}});
    EXPECT_THAT(GetPreviewTexts<MarketabilityPreviewCell>(), testing::IsSupersetOf({"2", "+0"}));

    game.Click("confirmButton");
    game.AnswerPopups();
    EXPECT_EQ(stats.GetMarketability(), 2);
}

TEST_F(DecisionPopupsTest, ALevelsPreviewAddsUpTheOwnPartsAsTheGarageDoes) {
    const Car& car = Game::PlayerTeam().GetCar(0);
    const Championship& championship = Game::PlayerChampionship();
    // The sum below counts four parts, which holds only while the engine and the gearbox are spec
    // parts and stay out of the car's own level.
    ASSERT_TRUE(championship.IsSpecPart(CarPartType::Engine) && championship.IsSpecPart(CarPartType::Gearbox));
    constexpr int kGain = 35;
    // Four parts gaining 35 levels add 140 to the sum.
    const int developed = car.GetOwnLevelSum() + kGain * 4;  // The brakes, suspension and both wings.
    PreviewEffects({{RandomEventEffect::Type::AllPartLevels, kGain}});
    EXPECT_TRUE(game.Shows(std::to_string(developed)));
    // The sum with the spec parts included would be a different number from the one the garage
    // shows.
    EXPECT_FALSE(game.Shows(std::to_string(car.GetLevelSum() + kGain * 4)));

    game.Click("confirmButton");
    game.AnswerPopups();
    EXPECT_EQ(car.GetOwnLevelSum(), developed);
}

TEST_F(DecisionPopupsTest, ATraitsPreviewListsAllItsEffects) {
    // An effect carries its amount as a float, so the trait's id is passed as one.
    PreviewEffects({{RandomEventEffect::Type::GainTrait, static_cast<float>(TraitId::Champion)}});
    const GameObject& lines = *GameDriver::FindTopPopup()->GetGameObject().FindChild("lineTexts");
    // Child 1 is the second line, so it is active only if the preview goes beyond the trait's
    // first effect.
    EXPECT_TRUE(lines.GetChild(1).IsActiveInHierarchy());
}

TEST_F(DecisionPopupsTest, HoldingATraitsPreviewShowsTheTraitAsTheDriverWouldGainIt) {
    PreviewEffects({{RandomEventEffect::Type::GainTrait, static_cast<float>(TraitId::Confident)}});
    GameObject& icon = *GameDriver::FindTopPopup()->GetGameObject().FindChild("iconImage");
    const Vector2 point = icon.GetRect().GetScreenRect().Center();
    // The pointer stays down for half a second, as a hold and not a click, and the details have to
    // go again after it is released.
    game.PressPointer(point);
    game.StepSeconds(0.5f);
    // The driver does not have the trait yet, so its text must be worked out as if he had just
    // gained it, with a race left to run, and not as a trait that is already spent.
    EXPECT_TRUE(game.Shows("Races left: 1"));
    EXPECT_FALSE(game.Shows("No longer has any effect"));

    game.ReleasePointer(point);
    game.StepSeconds(0.5f);
    EXPECT_FALSE(game.Shows("Races left"));
}

TEST_F(DecisionPopupsTest, EveryAnswerOfEveryEventFitsAndItsPreviewChangesNothing) {
    const auto sumGrowth = [] {
        const Team& team = Game::PlayerTeam();
        return team.GetDriver(0)->stats.GetSecondValue() + team.GetDriver(1)->stats.GetSecondValue();
    };
    const int growth = sumGrowth();
    for (int index = 0; index < events().GetTable().GetCount(); ++index) {
        RandomEventDefinition& event = events().GetTable().GetDefinition(index);
        SCOPED_TRACE(event.titleKey);
        ShowEvent(event);
        const GameObject& rows = *GameDriver::FindTopPopup()->GetGameObject().FindChild("optionRows");
        // The rows are taken to stand in the order of the options, so one index serves both.
        for (int option = 0; option < Count(event.options); ++option) {
            rows.GetChild(option).GetComponent<Toggle>()->Press();
            game.Step(8);
            EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
        }
    }
    // Nothing is confirmed in the loop, so a difference here means that a preview did not put back
    // what it tried out.
    EXPECT_EQ(sumGrowth(), growth) << "Its preview tries the change out";
}

}  // namespace
}  // namespace undercut
