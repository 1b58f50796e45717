/*
 * Takes the player's path through the driver screens: talks, signing, renewal, release,
 * improvement points, the market, the line-up and the cards after a race. Tests set up the model
 * directly, then open a screen and click its controls by name, and compare the texts, the balance
 * and the contracts with what was expected. The usual path to a contract is OpenDriver, OpenTalks
 * and MakeOffer, and the driver's answer decides which screen comes next. A change to the model
 * has to be made before the screen that shows it is opened, reshown or stepped. Tests that call
 * SetLanguage themselves put English back at the end.
 */
#include <functional>

#include "base/Lists.h"
#include "base/Time.h"
#include "client/screens/management/contracts/OfferSlider.h"
#include "client/screens/management/drivers/DriverCardsScreen.h"
#include "client/screens/management/drivers/ImprovementPointsPopup.h"
#include "client/screens/management/drivers/PersonMarketScreen.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiUtility.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/people/ValueStepper.h"
#include "engine/Ui.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/CountryCode.h"
#include "model/feed/FeedCategory.h"
#include "model/game/GameCounters.h"
#include "model/people/Contract.h"
#include "model/people/drivers/Driver.h"
#include "model/people/market/DriverSearch.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/staff/StaffMember.h"
#include "model/people/team/Team.h"
#include "model/people/traits/TraitEntry.h"
#include "model/season/championship/Championship.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/GameTest.h"
#include "support/game/PeopleActions.h"
#include "text/Language.h"
#include "text/Localisation.h"

namespace undercut {

namespace {

using namespace PeopleActions;

// The helpers are static where they need nothing but the current game, and the others work on the
// screen that is open.
class DriverScreensTest : public GameTest {
protected:
    DriverScreensTest() { game.StartCareer(); }

    static Money Balance() { return Game::Current().finance->GetBalance(); }
    // Looks the seat up at every call, so after a signing or a release it gives the new occupant.
    // A test that needs the previous driver has to take hold of them beforehand.
    static Driver& Seated(int seat) { return Game::PlayerTeam().GetSeatedDriver(seat); }

    /// The best driver on the market who will talk.
    static Driver& Target(int attempts) {
        // The search lists the best first and must find at least one driver, as the front of the
        // list is read unchecked. A driver who has been signed or has stopped talking drops out,
        // so a later call gives somebody else.
        Driver& driver = *DriverSearch().Find().front();
        // This is the number of refused offers the talks can bear: with 2 the first refusal leaves
        // them open and the second ends them.
        driver.contract.contractRating = attempts;
        return driver;
    }

    // Looks through the controls on offer without touching them, whereas game.Press would also
    // press the button.
    bool CanPress(const std::string& name) const {
        return std::ranges::count(game.Controls(), name, &UiControl::name) > 0;
    }

    /// Opens talks with the driver, finds no text cut off or split mid-word, and walks away again.
    void ExpectTalksInFull(Driver& driver, Language language) {
        OpenDriver(game, driver);
        OpenTalks(game);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << GetLanguageName(language);
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty()) << GetLanguageName(language);
        // Leaving the talks raises a question. The first button stays and the second leaves, after
        // which this driver will not talk again.
        game.Back();
        game.Click("secondButton");
        game.AnswerPopups();
    }
};

TEST_F(DriverScreensTest, SigningPaysTheFeeAndTheSeveranceOfWhoeverThePlayerPicks) {
    Driver& newcomer = Target(2);
    // The signing screen starts on the weakest driver's seat. Weakening seat 1 fixes that, so
    // choosing seat 0 below is a real change by the player.
    Seated(1).stats.AddBonusToAllAttributes(-20);
    // Held on to because Seated(0) will be the newcomer once the signing is done.
    const auto leaver = Share(Seated(0));
    // Worked out before the signing changes either contract. The generous offer pays the
    // newcomer's highest second amount, and the player also pays to end the leaver's contract.
    const Money cost = newcomer.contract.GetHighestSecondAmount() + leaver->contract.GetTerminationCost();
    const Money before = Balance();

    OpenDriver(game, newcomer);
    OpenTalks(game);
    MakeOffer(game, Offer::Generous);
    game.Click("seatSelector/nextButton");  // From the weaker driver, round to the first seat.
    game.Continue();
    // Cancelling at the last question must leave the balance and the team alone and keep the
    // signing open for the second attempt.
    game.Click("cancelButton");
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverSigning);
    EXPECT_EQ(Balance(), before);
    EXPECT_FALSE(newcomer.IsInPlayerTeam());

    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverCards);
    EXPECT_EQ(&Seated(0), &newcomer);
    // The newcomer took the first seat, and the status of Lead comes with it.
    EXPECT_EQ(newcomer.contract.teamStatus, DriverStatus::Lead);
    EXPECT_TRUE(leaver->IsUnattached());
    EXPECT_EQ(Balance(), before - cost);
    // Wages are projected as negative amounts: the newcomer's and that of the driver who kept seat
    // 1.
    EXPECT_EQ(Game::Current().finance->GetProjected(FinanceCategory::Drivers),
              -newcomer.contract.amount - Seated(1).contract.amount);
}

TEST_F(DriverScreensTest, TheSeatChosenOutlastsAVisitToTheOptionsAndAFreshSigningStartsOnTheWeakest) {
    // Fixes which seat the screen starts on, here and again for the second signing.
    Seated(1).stats.AddBonusToAllAttributes(-20);
    const auto first = Share(Seated(0));
    const auto weakest = Share(Seated(1));
    Driver& newcomer = Target(2);
    OpenDriver(game, newcomer);
    OpenTalks(game);
    MakeOffer(game, Offer::Generous);
    game.Click("seatSelector/nextButton");  // From the weaker driver, round to the first seat.

    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kDriverSigning);
    // The name of the driver in the first seat shows that the choice is still in place before
    // anything is signed.
    EXPECT_TRUE(game.Shows(first->lastName));
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(&Seated(0), &newcomer);
    EXPECT_TRUE(first->IsUnattached());
    EXPECT_EQ(&Seated(1), weakest.get());

    // This time the seat is left as the screen offers it. The choice of the first signing must not
    // carry over, or the driver just signed would be replaced.
    Driver& another = Target(2);
    OpenDriver(game, another);
    OpenTalks(game);
    MakeOffer(game, Offer::Generous);
    game.Continue();
    game.AnswerPopups();
    EXPECT_EQ(&Seated(1), &another) << "shown afresh, the seat is the weakest driver's";
}

TEST_F(DriverScreensTest, ANewContractRunsToTheYearThatTheTalksAndTheSigningShow) {
    // Signed in the week of the last race, a contract counts from next season; the same length means a year more.
    Championship& series = Game::PlayerChampionship();
    for (const int racesToGo : {series.GetEventCount(), 1}) {
        // With as many races to go as there are events the index is 0, the start of the season.
        // With one to go it is the count less one, the last event.
        series.currentEventIndex = series.GetEventCount() - racesToGo;
        Driver& newcomer = Target(2);
        OpenDriver(game, newcomer);
        OpenTalks(game);
        // Both screens are read before the contract exists. The year it really runs to is known
        // only after the signing, so the texts are kept and compared then.
        const std::vector<std::string> offered = game.VisibleTexts();
        MakeOffer(game, Offer::Generous);
        const std::vector<std::string> signing = game.VisibleTexts();
        game.Continue();
        game.AnswerPopups();

        ASSERT_TRUE(newcomer.IsInPlayerTeam()) << racesToGo;
        const std::string term = fmt::format("To end of {}", newcomer.contract.endYear);
        EXPECT_THAT(offered, testing::Contains(term)) << racesToGo << " races to go";
        EXPECT_THAT(signing, testing::Contains(term)) << racesToGo << " races to go";
    }
}

TEST_F(DriverScreensTest, RefusalsUseUpTheAttemptsAndLockTheDriver) {
    Driver& driver = Target(2);
    const Money before = Balance();
    OpenDriver(game, driver);
    game.Click("contractButton");
    EXPECT_FALSE(CanPress("continueButton")) << "The driver is still thinking";
    // With two attempts the driver thinks for 4 + 2 × 0.5 = 5 seconds, so 5.2 is just past the
    // end.
    game.StepSeconds(5.2f);

    // The first refusal leaves the talks open, but the same terms cannot be offered twice.
    MakeOffer(game, Offer::Stingy);
    EXPECT_EQ(game.GetScreenName(), Screens::kContractOffer);
    EXPECT_FALSE(CanPress("continueButton")) << "The terms have not changed";

    // One step on the wage changes the terms, which frees the button for the second and last
    // attempt.
    game.Click("wage/selector/nextButton");
    MakeOffer(game, Offer::Stingy);  // A second answer can be closed too.
    game.AnswerPopups();
    // With the attempts used up, the talks close and lead back to the driver's page, where they
    // cannot be started again for now.
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverDetail);
    EXPECT_FALSE(CanPress("contractButton"));
    EXPECT_TRUE(game.Shows("Days until talks can reopen"));
    EXPECT_EQ(Balance(), before);
}

TEST_F(DriverScreensTest, TalksGoOnAfterAVisitToTheOptionsWithTheAttemptsLeftAndTheTermsChosen) {
    OpenDriver(game, Target(2));
    OpenTalks(game);
    MakeOffer(game, Offer::Stingy);
    game.Click("wage/selector/nextButton");
    // The slider is kept by reference over the visit to the options and read again afterwards, so
    // the test relies on the talks coming back as the same object.
    const OfferSlider& panel =
        Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<OfferSlider>());
    // Read after the wage was raised. Comparing with this amount later shows that the player's own
    // terms came back and not the opening ones.
    const Money wage = panel.GetOffer().amount;

    game.Click("menuButton");
    game.Click("optionsButton");
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kContractOffer);
    EXPECT_EQ(panel.GetOffer().amount, wage);
    EXPECT_TRUE(CanPress("continueButton")) << "the driver weighs the team up only once";
    // One refusal came before the visit and this is the second. If the count had started afresh,
    // the talks would still be open.
    MakeOffer(game, Offer::Stingy);
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverDetail) << "the second refusal was the last";
}

TEST_F(DriverScreensTest, TalksGoOnAfterASaveFromTheMenuWithTheAttemptsLeft) {
    OpenDriver(game, Target(2));
    OpenTalks(game);
    MakeOffer(game, Offer::Stingy);
    game.Click("wage/selector/nextButton");

    game.Click("menuButton");
    game.Click("saveButton");
    // Saving closes the menu and leads back to the talks by itself, so there is no Back here as
    // there is after the options.
    game.Settle();
    ASSERT_EQ(game.GetScreenName(), Screens::kContractOffer);
    EXPECT_TRUE(CanPress("continueButton")) << "the driver weighs the team up only once";
    MakeOffer(game, Offer::Stingy);
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverDetail) << "the refusal before the save still counts";
}

// A driver weighs the talks for four seconds and half a second more for each attempt they allow; the hint to set
// the terms meanwhile comes three seconds in, whatever the length.
TEST_F(DriverScreensTest, TheDriverWeighsTheTalksLongerTheMoreAttemptsTheyAllow) {
    const std::string hint = Localisation::GetText("Offer.Considering.Hint");
    // The two lengths expected are 4 + 0 × 0.5 = 4 seconds and 4 + 4 × 0.5 = 6 seconds. The hint
    // is due at three seconds in both, which shows that it does not depend on the length.
    for (const int attempts : {0, 4}) {
        OpenDriver(game, Target(attempts));
        // The button is pressed directly, without OpenTalks, because the wait at the start of the
        // talks is what has to be timed.
        ASSERT_TRUE(game.Press("contractButton"));
        // Looks for the slider anew at each call and gives null while there is no current screen
        // or the screen has no slider, as can happen while the talks are being opened.
        const auto panel = [] {
            const ScreenBase* screen = UiManager::get_Instance().get_CurrentScreen();
            return screen ? screen->GetGameObject().GetComponentInChildren<OfferSlider>() : nullptr;
        };
        // The timing starts when the panel is first seen at work and not when the button is
        // pressed, so the frames spent on changing the screen are not counted.
        ASSERT_TRUE(game.StepUntil([&] { return panel() && !panel()->IsIdle(); }, 2));
        // A negative time means that the hint has not been seen. If it stays so, the check below
        // fails.
        float hintShownAt = -1;
        float thought = 0;
        // The limit of 10 ends the loop if the driver never makes up their mind. The measured time
        // is then far from 4 or 6 and the test fails instead of hanging.
        for (; !panel()->IsIdle() && thought < 10; thought += Time::FrameSeconds) {
            if (hintShownAt < 0 && game.Shows(hint)) hintShownAt = thought;
            game.Step();
        }
        // Allows three frames either way, as the time is counted in whole frames.
        constexpr float kFrames = 3 * Time::FrameSeconds;
        EXPECT_NEAR(hintShownAt, 3, kFrames) << attempts;
        EXPECT_NEAR(thought, 4 + 0.5f * static_cast<float>(attempts), kFrames) << attempts;
        game.Back();
        game.Click("secondButton");
        game.AnswerPopups();
    }
}

TEST_F(DriverScreensTest, TheGaugeFollowsTheTermsBeforeTheyAreOffered) {
    Driver& driver = Target(2);
    OpenDriver(game, driver);
    OpenTalks(game);
    GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // Finds the gauge anew for each reading, so the value is that of the moment.
    const auto gauge = [&screen] {
        return Required(Required(GameUtility::FindActiveByName(screen, "score")).GetComponent<Slider>()).GetValue();
    };
    const float opening = gauge();
    EXPECT_GT(opening, 0) << "the first terms are shown as worth nothing";
    // The year shown follows from the length of contract that the driver prefers.
    const int wantedYear = driver.contract.GetEndYear(driver.contract.GetPreferredLength());
    EXPECT_TRUE(game.Shows(fmt::format("Wants it to run to the end of {}", wantedYear)));

    game.Click("wage/selector/nextButton");
    const float raised = gauge();
    EXPECT_GT(raised, opening);
    // The gauge must agree with the contract's own reckoning for the terms now on the panel, not
    // merely have moved.
    EXPECT_FLOAT_EQ(raised,
                    driver.contract.GetAcceptance(Required(screen.GetComponentInChildren<OfferSlider>()).GetOffer()));
    // Only a difference is asked for here: another role may be worth more or less to the driver.
    game.Click("role/selector/previousButton");
    EXPECT_NE(gauge(), raised);
}

TEST_F(DriverScreensTest, TheTalksShowTheTeamsDriversInFull) {
    // The cards of the team's own drivers are narrow. These are among the longest single words for a country, and
    // one of the longest names that the name lists make. Beside a short name and a narrow age, the German United
    // Kingdom's first word fits the room beside the age only before the layout rounds that room down to whole pixels.
    const std::pair<Language, CountryCode> cases[] = {{Language::English, CountryCode::Liechtenstein},
                                                      {Language::German, CountryCode::CentralAfricanRepublic},
                                                      {Language::Russian, CountryCode::UnitedKingdom},
                                                      {Language::German, CountryCode::UnitedKingdom}};
    // Gives one card a short name with a two-digit age and the other a long name, so that each
    // country is tried beside both.
    Seated(0).name = "Elliot Marsh";
    Seated(0).SetAge(21);
    Seated(1).name = "Konstantin Brandstätter";
    for (const auto& [language, country] : cases) {
        Localisation::SetLanguage(language);
        Seated(0).nationality.Set(country);
        Seated(1).nationality.Set(country);
        // Each round ends by walking away, so Target finds a different driver for the next one.
        ExpectTalksInFull(Target(2), language);
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(DriverScreensTest, WalkingAwayAsksFirstAndCostsNothing) {
    Driver& driver = Target(1);
    const Money before = Balance();
    OpenDriver(game, driver);
    OpenTalks(game);
    game.Back();
    EXPECT_TRUE(game.Shows("will not talk to you again"));
    EXPECT_FALSE(game.Shows("href")) << "the name in the question leads nowhere";
    // The first button stays in the talks, so an offer can still be made.
    game.Click("firstButton");
    MakeOffer(game, Offer::Generous);
    // The generous offer has been agreed by now. Backing out of the signing as well must cost
    // nothing, yet it closes the talks with this driver.
    game.Back();
    game.AnswerPopups();

    EXPECT_EQ(game.GetScreenName(), Screens::kDriverDetail);
    EXPECT_FALSE(driver.IsInPlayerTeam());
    EXPECT_FALSE(driver.contract.IsOpenToTalks());
    EXPECT_EQ(Balance(), before);
}

TEST_F(DriverScreensTest, ARenewalTakesEffectOnlyOnceItIsPaid) {
    Driver& driver = Seated(1);
    const Money oldWage = driver.contract.amount;
    const Money before = Balance();
    // A seated driver is not ready to talk at the start of the career, so the test opens the talks
    // on the contract itself.
    driver.contract.OpenTalks(true);
    OpenDriver(game, driver);
    OpenTalks(game);
    MakeOffer(game, Offer::Generous);
    // The terms are agreed but not paid for. Until they are, the old wage stays in force.
    game.Click("cancelButton");
    game.AnswerPopups();
    EXPECT_EQ(driver.contract.amount, oldWage);
    EXPECT_EQ(Balance(), before);

    // Walking away above closed the talks, so they have to be opened again before the second
    // attempt.
    driver.contract.OpenTalks(true);
    // The fee and the end year are both read before signing, while the contract still holds the
    // old terms.
    const Money fee = driver.contract.GetHighestSecondAmount();
    const int endYear = driver.contract.GetEndYear(1);
    EXPECT_TRUE(SignDriver(game, driver));
    EXPECT_EQ(driver.contract.endYear, endYear);
    EXPECT_EQ(Balance(), before - fee);
}

TEST_F(DriverScreensTest, AReleasedDriverLeavesAStandInWhoCanOnlyBeReplaced) {
    // Worked out first, while seat 0 still holds the driver whose contract is to be ended.
    const Money after = Balance() - Seated(0).contract.GetTerminationCost();
    OpenDriver(game, Seated(0));
    // The driver is asked about twice, and the check at the top of each round comes before the
    // click. In the second round it shows that cancelling the first time left the driver in the
    // seat.
    for (const char* answer : {"cancelButton", "confirmButton"}) {
        EXPECT_FALSE(Seated(0).contract.interim);
        game.Click("releaseButton");
        game.Click(answer);
    }
    game.AnswerPopups();
    const Driver* standIn = &Seated(0);
    EXPECT_TRUE(standIn->contract.interim);

    game.Click("releaseButton");
    EXPECT_TRUE(game.Shows("Nobody to take over"));
    game.AnswerPopups();
    EXPECT_EQ(&Seated(0), standIn);
    EXPECT_EQ(Balance(), after);
    // Signing somebody else is the way to fill the seat again.
    EXPECT_TRUE(SignDriver(game, Target(1)));
}

TEST_F(DriverScreensTest, AStandInListsNoneOfTheUpgradesThatPassThemBy) {
    Game::Current().upgrades->CompleteAll();
    game.AnswerPopups();
    OpenDriver(game, Seated(0));
    EXPECT_TRUE(game.Shows("Upgrade: Driver Simulator"));

    game.Click("releaseButton");
    game.Click("confirmButton");
    game.AnswerPopups();
    const Driver& standIn = Seated(0);
    ASSERT_TRUE(standIn.contract.interim);
    OpenDriver(game, standIn);
    EXPECT_EQ(standIn.stats.GetAttribute(DriverAttribute::Overtaking).GetBonus(), 0);
    // The prefix alone is looked for, so no upgrade of any name may be listed.
    EXPECT_FALSE(game.Shows("Upgrade:"));
    EXPECT_TRUE(game.Shows("Nothing is helping or hindering this driver."));
}

TEST_F(DriverScreensTest, PointsReachTheDriverOnlyOnConfirmingAndTheScreenShowsTheGain) {
    using enum DriverAttribute;
    Driver& driver = Seated(1);
    driver.stats.SetAttribute(Braking, 5, 7);
    driver.stats.SetAttribute(Focus, 5, 20);
    // Four points to share out. The rounds below spend all of them, then none, then three, then
    // the last one.
    driver.development.SetPoints(4, false);
    const auto value = [&](DriverAttribute attribute) {
        return driver.stats.GetAttribute(attribute).GetRoundedValue();
    };

    // All four points are placed on one attribute, so none is left and no plus button can be
    // pressed.
    AllotPoints(game, driver, {Focus, Focus, Focus, Focus});
    EXPECT_FALSE(CanPress("plusButton"));
    // Resetting gives the points back, so a plus button works again; cancelling then throws the
    // new step away.
    game.Click("resetButton");
    game.Click("plusButton");
    game.Click("cancelButton");
    // The two values started at 5 each. Their sum is checked, so it does not matter which
    // attribute the plus button clicked above belongs to.
    EXPECT_EQ(value(Braking) + value(Focus), 10);
    EXPECT_EQ(driver.development.points, 4);

    // Three of the four points: Braking goes from 5 to 7, Focus from 5 to 6, and one point
    // remains.
    AllotPoints(game, driver, {Braking, Braking, Focus});
    // The popup counts the steps beside the buttons, and only there.
    EXPECT_EQ(std::ranges::count(game.VisibleTexts(), "+2"), 1);
    game.Click("confirmButton");
    EXPECT_EQ(value(Braking), 7);
    EXPECT_EQ(value(Focus), 6);
    EXPECT_EQ(driver.development.points, 1);
    EXPECT_TRUE(game.Shows(driver.name));
    // After confirming, the screen itself shows the gain of two, which the popup showed before.
    EXPECT_THAT(game.VisibleTexts(), testing::Contains("+2"));

    // Spends the point left over, after which there is nothing to improve with and the button
    // goes.
    SpendPoints(game, driver);
    EXPECT_EQ(driver.development.points, 0);
    EXPECT_FALSE(CanPress("improveButton"));
}

TEST_F(DriverScreensTest, ThePointsPopupShowsAnAttributeWithItsBonusAsTheProfileDoes) {
    using enum DriverAttribute;
    Driver& driver = Seated(1);
    // A value of 8 with a bonus of 1 is shown as 9. One step makes it 10 in the popup, while the
    // value without the bonus, read at the end, goes from 8 to 9.
    driver.stats.SetAttribute(Overtaking, 8, 10);
    driver.stats.AddAttributeBonus(Overtaking, 1);
    driver.development.SetPoints(1, false);

    AllotPoints(game, driver, {});
    const auto steppers =
        PopupLayer::GetPopup<ImprovementPointsPopup>().GetGameObject().GetComponentsInChildren<ValueStepper>();
    // The steppers are indexed by attribute, so they have to stand in the popup in the order of
    // the DriverAttribute enum.
    const GameObject& stepper = At(steppers, Overtaking)->GetGameObject();
    const auto shown = [&] { return Required(stepper.FindChild("valueText")).GetComponent<Label>()->GetText(); };
    EXPECT_EQ(shown(), "9");
    game.Click(Required(stepper.FindChild("plusButton")));
    EXPECT_EQ(shown(), "10");
    game.Click("confirmButton");
    EXPECT_EQ(driver.stats.GetAttribute(Overtaking).GetRoundedValue(), 9);
}

TEST_F(DriverScreensTest, TheMarketKeepsAShortlistAndTheDriverTabsLeaveNoTrail) {
    Driver& best = Target(1);
    game.Open(Screens::kPersonMarket);
    // Opening the market counts as having seen the new drivers, so the counter is back at zero.
    EXPECT_EQ(Game::Current().counters->GetValue(GameCounter::NewMarketDrivers), 0);
    // The first row holds the best driver who will talk, the same one that Target gave.
    game.Click("markToggle");
    EXPECT_TRUE(best.isMarked);

    game.Click("everyoneToggle");
    // Clicking the heading turns the order round, so the weakest of all the drivers is now at the
    // top.
    game.Click("sortByAbility");
    EXPECT_TRUE(game.Shows(DriverSearch{.kind = DriverSearch::Kind::Everyone, .ascending = true}.Find().front()->name));
    game.Click("shortlistToggle");
    // One driver was marked above, so the shortlist has a single row and a single mark to press.
    EXPECT_EQ(std::ranges::count(game.Controls(), "markToggle", &UiControl::name), 1);

    // Far down a list of which only the rows near the view exist.
    const Driver& worst = *DriverSearch{.kind = DriverSearch::Kind::Everyone}.Find().back();
    // Clicking again turns the order back, with the best on top and the weakest at the far end of
    // the list.
    game.Click("sortByAbility");
    OpenDriver(game, worst);
    game.Click("traitsTab");
    game.Click("careerTab");
    EXPECT_TRUE(game.Shows(worst.name));
    // One step back is enough: moving between the tabs must not add pages to go back through.
    game.Back();
    EXPECT_EQ(game.GetScreenName(), Screens::kPersonMarket);
}

TEST_F(DriverScreensTest, ADriversTabStaysLitOnTheirTraitsAndCareerAndOnNoOneElses) {
    game.ClickTab(Screens::kDriverCards);
    // The number at the end tells the tabs of the two seated drivers apart.
    game.Click("Tab:DriverDetailScreen:1");
    for (const char* page : {"traitsTab", "careerTab", "profileTab"}) {
        game.Click(page);
        // The lit tab must belong to this driver on every page, while the other driver's tab and
        // that of the line-up stay dark.
        EXPECT_TRUE(game.IsToggleOn("Tab:DriverDetailScreen:1")) << page;
        EXPECT_FALSE(game.IsToggleOn("Tab:DriverDetailScreen:0")) << page;
        EXPECT_FALSE(game.IsToggleOn("Tab:DriverCardsScreen")) << page;
    }
}

TEST_F(DriverScreensTest, TheMarketNamesEachDriversTeamAndSeriesInFullAndAFreeDriversWithDashes) {
    const PersonList<Driver> everyone = DriverSearch{.kind = DriverSearch::Kind::Everyone}.Find();
    // Finds one driver without a team, who will be the row with dashes.
    const auto free = std::ranges::find_if(everyone, &Person::IsUnattached);
    ASSERT_NE(free, everyone.end());
    (*free)->isMarked = true;
    // One seated driver from each series, so that every series name is seen in every language.
    for (const int tier : {0, 1, 2}) {
        // The check for a team comes first, because only a driver who has one can be asked for its
        // championship.
        const auto seated = std::ranges::find_if(everyone, [tier](const auto& driver) {
            return !driver->IsUnattached() && driver->GetTeam()->championship->GetTier() == tier;
        });
        ASSERT_NE(seated, everyone.end()) << tier;
        (*seated)->isMarked = true;
    }

    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", GetLanguageName(language), width, height));
            game.ResizeWindow(width, height);
            game.Open(Screens::kPersonMarket);
            // Narrows the list to the four drivers marked above, so they are all in view without
            // scrolling.
            game.Click("shortlistToggle");
            const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
            int rowsSeen = 0;
            for (const PersonListItemToggle* row : screen.GetComponentsInChildren<PersonListItemToggle>(false)) {
                const Person* person = row->GetGameObject().GetComponent<PersonCard>()->GetPerson();
                const auto cellText = [row](const char* cell) {
                    return Required(Required(row->GetGameObject().FindChild(cell)).GetComponent<Label>()).GetText();
                };
                const GameObject& emblem = Required(row->GetGameObject().FindChild("teamEmblem"));
                // The rows may come in any order, so the free driver is recognised by identity and
                // not by position.
                if (person == free->get()) {
                    EXPECT_EQ(cellText("teamCell"), UiPalette::MinusText);
                    EXPECT_EQ(cellText("seriesCell"), UiPalette::MinusText);
                    EXPECT_FALSE(emblem.IsActiveSelf());
                } else {
                    EXPECT_EQ(cellText("teamCell"), person->GetTeam()->name);
                    EXPECT_EQ(cellText("seriesCell"), person->GetTeam()->championship->GetLocalisedName());
                    EXPECT_TRUE(emblem.IsActiveSelf());
                }
                // A series name that needs three lines is set smaller rather than spill over the row's edges.
                EXPECT_THAT(game.TextsBeyond(row->GetGameObject()), testing::IsEmpty());
                ++rowsSeen;
            }
            // One free driver and one from each of three series make four. Without this count the
            // loop would also pass on an empty list.
            EXPECT_EQ(rowsSeen, 4);
            EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
            EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
            game.Back();
        }
    }
    Localisation::SetLanguage(Language::English);
    // The window is put back as well as the language, so that the last size tried does not stay in
    // force.
    game.ResizeWindow(1280, 720);
}

TEST_F(DriverScreensTest, TheLongestNamesThatCanBeTypedReadInFullOnTheTeamsCards) {
    // Each name field takes 24 characters: names of several words, and names of one long word each.
    Seated(0).SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
    Seated(1).SetName("Wolkensteinmühlenbergers", "Oberschwarzwaldhausener");
    Game::Current().player->SetName("Bartholomäus Konstantin", "Wolkensteinmühlenbergers");
    ForEnglishAndGerman([&](Language) {
        game.Open(Screens::kHome);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "home";
        game.Open(Screens::kTeamDetail, &Game::PlayerTeam());
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "team";
        game.Open(Screens::kPlayerStats);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "principal";
        game.Open(Screens::kDriverCards);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "drivers";
        // The seats have the two sorts of name, one of several words and one of single long words,
        // so both pages are opened. Here split words are looked for too, not just clipped text.
        for (const int seat : {0, 1}) {
            OpenDriver(game, Seated(seat));
            EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << "driver " << seat << "";
            EXPECT_THAT(game.BrokenWords(), testing::IsEmpty()) << "driver " << seat << "";
        }
    });
}

TEST_F(DriverScreensTest, TheTalksShowTheLongestNamesThatCanBeTypedInFull) {
    // Each name field takes 24 characters: names of several words, and names of one long word each.
    Seated(0).SetName("Wolkensteinmühlenbergers", "Oberschwarzwaldhausener");
    Seated(1).SetName("Bartholomäus Konstantin", "Wolkensteinmühlenbergers");
    ForEnglishAndGerman([&](Language language) {
        // The driver approached in the first language will not talk any more, so a target is
        // picked and given the long name in each round.
        Driver& target = Target(2);
        target.SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
        ExpectTalksInFull(target, language);
    });
}

TEST_F(DriverScreensTest, TheSigningShowsTheLongestNamesThatCanBeTypedInFull) {
    // A name field takes 24 characters and a team name 32: names of several words, and of one long word.
    Game::PlayerTeam().name = "Wolfeschlegelsteinhausenbergerdo";
    Seated(0).SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
    Seated(1).SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
    ForEnglishAndGerman([&](Language) {
        Driver& newcomer = Target(2);
        newcomer.SetName("Bartholomäus Konstantin", "Oberschwarzwaldhausener");
        OpenDriver(game, newcomer);
        OpenTalks(game);
        MakeOffer(game, Offer::Generous);
        // The generous offer must have been accepted. Otherwise the checks would be made on the
        // talks and not on the signing.
        ASSERT_EQ(game.GetScreenName(), Screens::kDriverSigning);
        for (int seat = 0; seat < 2; ++seat) {
            EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << " seat " << seat;
            EXPECT_THAT(game.BrokenWords(), testing::IsEmpty()) << " seat " << seat;
            // There are two seats, so the first click shows the other driver and the second comes
            // round to the start.
            game.Click("seatSelector/nextButton");
        }
        // Leaves without signing, so the team is the same when the next language is tried.
        game.Back();
        game.Click("secondButton");
        game.AnswerPopups();
    });
}

// The one line under a card's figures says why a driver will not talk, whichever the reason and the language.
TEST_F(DriverScreensTest, ACardSaysInFullWhyADriverWillNotTalk) {
    // Pairs a name for the messages with a function that closes the talks in that way. For
    // retirement the count is set to one event past the driver's grace, the first value beyond it.
    const struct {
        std::string_view reason;
        std::function<void(Driver&)> close;
    } reasons[] = {
        {"not interested", [](Driver& driver) { driver.contract.SetInterested(false); }},
        {"just signed", [](Driver& driver) { driver.contract.StartCooldown(3, CooldownReason::Signed); }},
        {"rebuffed", [](Driver& driver) { driver.contract.StartCooldown(3, CooldownReason::Rebuffed); }},
        {"retiring", [](Driver& driver) { driver.eventsPastRetirementAge = driver.retirementGrace + 1; }},
    };
    for (const auto& [reason, close] : reasons) {
        Driver& driver = Seated(0);
        // Clears what the case before has set, then applies the new reason alone. Without this the
        // card could go on giving an earlier reason.
        driver.contract.StartCooldown(-1, CooldownReason::None);
        driver.contract.SetInterested(true);
        driver.eventsPastRetirementAge = 0;
        close(driver);
        // Makes sure that the reason really closes the talks, as the card has nothing to explain
        // otherwise.
        ASSERT_FALSE(driver.contract.IsOpenToTalks()) << reason;
        for (const Language language : kSupportedLanguages) {
            Localisation::SetLanguage(language);
            OpenDriver(game, driver);
            EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << reason << " " << GetLanguageName(language);
        }
        Localisation::SetLanguage(Language::English);
    }
}

TEST_F(DriverScreensTest, TheMarketShowsTheLongestCountryNamesInFull) {
    // The best driver stands at the top of the market, so the row with the long country name is in
    // view when the screen opens.
    Target(1).nationality.Set(CountryCode::CentralAfricanRepublic);
    ForEnglishAndGerman([&](Language) {
        game.Open(Screens::kPersonMarket);
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        game.Back();
    });
}

TEST_F(DriverScreensTest, TheMarketColumnsStayPutWhenTheListBecomesShort) {
    // Leaves the shortlist with a single driver, against the long list of everyone.
    Target(1).isMarked = true;
    const auto headingX = [this] {
        // The controls are kept in a variable because the iterator below points into them. A
        // missing heading gives -1, which the assertion on the first reading catches.
        const std::vector<UiControl> controls = game.Controls();
        const auto heading = std::ranges::find(controls, "sortByNationality", &UiControl::name);
        return heading == controls.end() ? -1.0f : heading->point.x;
    };

    game.Open(Screens::kPersonMarket);
    game.Click("everyoneToggle");
    const float longListX = headingX();
    ASSERT_GT(longListX, 0);
    game.Click("shortlistToggle");
    // The heading must be at exactly the same place, with no tolerance, as the columns are not to
    // move at all.
    EXPECT_EQ(headingX(), longListX);
}

TEST_F(DriverScreensTest, ACardThatLeavesOutTheTeamKeepsItsPortraitBesideTheNameWhateverTheTeamIsCalled) {
    // One long word, which the line-up and the staff cards do not show, as they are all of the player's team.
    Game::PlayerTeam().name = "Hochgeschwindigkeitsrennstallwerk";
    const std::pair<std::string_view, std::string_view> kCards[] = {{Screens::kDriverCards, "firstCard"},
                                                                    {Screens::kTeamStaff, "member0"}};
    for (const auto& [screenName, cardName] : kCards) {
        game.Open(screenName);
        const GameObject& screen = Required(UiManager::get_Instance().get_CurrentScreen()).GetGameObject();
        const GameObject& card = Required(screen.FindChild(cardName));
        // Reads the card's own layout: it must not be stacked, and the frame of the portrait must
        // be visible. Stacking is what the long team name would bring about if the card still made
        // room for it.
        EXPECT_FALSE(card.GetProperty("stacked").ToBool()) << screenName;
        EXPECT_TRUE(Required(card.FindChild("frame")).GetProperty("visible").ToBool()) << screenName;
    }
}

TEST_F(DriverScreensTest, TheLineUpCardsStayLevelWhenOnlyOneDriverWillTalk) {
    Seated(0).contract.OpenTalks(true);
    // These two assertions make sure that the drivers differ. If both or neither were ready to
    // talk, level cards would prove nothing.
    ASSERT_TRUE(Seated(0).contract.IsOpenToTalks());
    ASSERT_FALSE(Seated(1).contract.IsOpenToTalks());
    // Asks for the line-up screen by type and name, then measures the name on the card given.
    const auto nameTop = [](std::string_view card) {
        const auto& screen = Required(UiManager::get_Instance().GetScreen<DriverCardsScreen>(Screens::kDriverCards));
        GameObject& found = Required(screen.GetGameObject().FindChild(card));
        return Required(found.FindChild("nameText")).GetRect().GetScreenRect().y;
    };

    game.Open(Screens::kDriverCards);
    EXPECT_EQ(nameTop("firstCard"), nameTop("secondCard"));
}

// Where one caption of a card's contract takes two lines, the figures under the captions still read along one line,
// and the caption breaks where a reader would.
TEST_F(DriverScreensTest, ACardsContractFiguresStayOnOneLineBesideACaptionThatWraps) {
    struct Card {
        std::string_view screen;
        // Handed to the screen when it is opened. The line-up needs no subject, so it is null
        // there, while the staff page has to be told whom to show.
        Trackable* data;
        std::vector<std::string_view> facts;
    };
    const Card cards[] = {
        {Screens::kDriverCards, nullptr, {"role", "wage", "term", "releaseCost"}},
        {Screens::kStaffMember, Game::PlayerTeam().GetStaff(0), {"wage", "term", "fee"}},
    };
    for (const Card& card : cards) {
        game.Open(card.screen, card.data);
        const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        for (const Language language : kSupportedLanguages) {
            Localisation::SetLanguage(language);
            // The screen stays open while the language changes, so one step is needed for the
            // layout to follow before anything is measured.
            game.Step();
            // Screen points run up, so a rectangle's y is its lower edge.
            const float baseline = Required(screen.FindChild(card.facts.front())).GetRect().GetScreenRect().y;
            for (const std::string_view fact : card.facts) {
                // Each figure is compared with the first one on the card. Half a point of
                // difference is allowed for.
                EXPECT_NEAR(Required(screen.FindChild(fact)).GetRect().GetScreenRect().y, baseline, 0.5f)
                    << card.screen << " " << fact << " " << Localisation::GetLanguageColumn();
            }
            // A caption breaks only where a reader would: between words, after a hyphen or a slash.
            EXPECT_THAT(game.BrokenWords(), testing::IsEmpty())
                << card.screen << " " << Localisation::GetLanguageColumn();
        }
        Localisation::SetLanguage(Language::English);
    }
}

TEST_F(DriverScreensTest, TheTraitsTabSaysOnceThatADriverHasRoomForMore) {
    Driver& driver = Seated(0);
    for (int slot = 0; slot < PersonTraits::kSlotCount; ++slot) {
        // An empty slot gives null and is passed over. Afterwards the driver has no traits,
        // whatever they started with.
        if (const TraitEntry* trait = driver.traits.GetTraitInSlot(slot)) driver.traits.RemoveTraitById(trait->GetId());
    }
    // Counts the texts that equal the whole localised text, so a longer text that contains it does
    // not count.
    const auto countShown = [this](std::string_view key) {
        return std::ranges::count(game.VisibleTexts(), Localisation::GetText(key));
    };

    OpenDriver(game, driver);
    game.Click("traitsTab");
    // With no traits at all there is one general message and no line for an empty place.
    EXPECT_EQ(countShown("Trait.None"), 1);
    EXPECT_EQ(countShown("Trait.Empty"), 0);

    ASSERT_TRUE(driver.traits.AddTrait(TraitId::Confident, true));
    // The trait was added while the tab was open, so the test goes to another tab and back to have
    // it drawn again.
    game.Click("careerTab");
    game.Click("traitsTab");
    EXPECT_TRUE(game.Shows(Localisation::GetText("Trait.Confident.Name")));
    EXPECT_EQ(countShown("Trait.None"), 0);
    // With one trait the messages change over: the general one goes, and the line for free places
    // appears once, not once for each place.
    EXPECT_EQ(countShown("Trait.Empty"), 1);
}

TEST_F(DriverScreensTest, TheCardsAfterARaceShowTheLongestNamesThatCanBeTypedInFull) {
    Seated(0).SetName("Maximilian Wolfgang Emil", "Montgomery-Wetherbournes");
    Seated(1).SetName("Wolkensteinmühlenbergers", "Oberschwarzwaldhausener");
    ForEnglishAndGerman([&](Language) {
        game.Open(Screens::kDriverTraitNews);
        // Popups that come before the cards are answered first, so that the cards themselves are
        // measured.
        game.AnswerPopups();
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty());
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        game.Open(Screens::kHome);
    });
}

TEST_F(DriverScreensTest, TheDevelopmentRingAfterARaceFillsFromEmptyToTheWayToTheNextPoint) {
    for (int seat = 0; seat < 2; ++seat) {
        DriverDevelopment& development = Seated(seat).development;
        // No whole points have been earned, so the ring has only the part of the way to the next
        // one to show: 0.5 before the race and 0.7 after it. Both drivers get the same, so it does
        // not matter whose gauge is found.
        development.total = 0;
        development.previousPool = 0.5f;
        development.pool = 0.7f;
    }
    game.Open(Screens::kDriverTraitNews);
    game.AnswerPopups();
    GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto ring = [&screen] {
        return Required(
                   Required(Required(screen.FindChild("developmentGauge")).FindChild("follower")).GetComponent<Image>())
            .GetFill();
    };
    // Read straight after opening, while the ring is still below the old progress of 0.5.
    EXPECT_LT(ring(), 0.5f) << "the ring grows from the progress of the race before";
    game.StepSeconds(1.5f);
    // By now the growth is over and the ring rests on the new progress exactly.
    EXPECT_FLOAT_EQ(ring(), 0.7f);
}

TEST_F(DriverScreensTest, TraitNewsIsPostedOnceAndBeforeTheCards) {
    // Clears the first driver's news, so the popups come from the two entries given to the second.
    Seated(0).traits.ClearPendingNews();
    Seated(1).traits.pendingNews = {{FeedCategory::ConfidentGained, TraitId::Confident},
                                    {FeedCategory::RattledGained, TraitId::Rattled}};
    game.Open(Screens::kDriverTraitNews);
    // Answers the first of the two items. The second is still waiting, so the cards with the race
    // result must not be there yet.
    game.AnswerTopPopup();
    EXPECT_THAT(game.VisibleTexts(), testing::Not(testing::Contains("Race result")));
    game.AnswerPopups();
    EXPECT_THAT(game.VisibleTexts(), testing::Contains("Race result"));

    // The news was used up when it was shown, so showing the screen a second time brings no popup.
    UiManager::get_Instance().ReshowCurrentScreen();
    EXPECT_EQ(game.FindTopPopup(), nullptr);
}

}  // namespace

}  // namespace undercut
