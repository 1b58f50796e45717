/*
 * Plays the weekly cycle of a career through the client's own screens and popups, and compares
 * what they show with the model behind them. HubTest's SetUp leaves a fresh career at the home
 * screen, and from there a test either continues week by week or calls EnterSummary, which
 * simulates the next weekend and lands on its summary. SettleUpTo builds on that and goes on past
 * the accounts to a named popup. Waits are counted in stepped frames or seconds, so a check on
 * animated content has to follow enough steps. Tests that switch the language put English back at
 * their end.
 */
#include "base/Lists.h"
#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/audio/AudioManager.h"
#include "client/hub/HubTest.h"
#include "client/screens/management/calendar/SeasonCalendarScreen.h"
#include "client/screens/management/hub/DayByDayPanel.h"
#include "client/screens/management/hub/HubCards.h"
#include "client/screens/management/records/PlayerStatsScreen.h"
#include "client/ui/UiUtility.h"
#include "client/ui/components/DebugButtonPanel.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "client/widgets/controls/ChampionshipSelector.h"
#include "client/widgets/controls/OptionSelector.h"
#include "client/widgets/gauges/RatingGauge.h"
#include "client/widgets/weekend/StandingsTeamList.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/game/GameCounters.h"
#include "model/game/GameStateManager.h"
#include "model/people/player/PlayerProfile.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/staff/StaffMember.h"
#include "model/save/SaveSystem.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/championship/Championship.h"
#include "model/season/championship/ChampionshipManager.h"
#include "model/season/circuits/Circuit.h"
#include "model/season/simulation/ChampionshipSimulation.h"
#include "model/season/standings/ChampionshipStandings.h"
#include "model/season/standings/ChampionshipStandingsEntry.h"
#include "support/game/SetupActions.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "text/TimeFormatting.h"

namespace undercut {
namespace {

class WeekTest : public HubTest {
protected:
    /// Runs the next weekend on the model alone, and comes back from it to the summary.
    void EnterSummary() {
        // The clock goes to the event's own date first, so the race week flag and the simulation
        // are both worked out on the day of the race.
        Championship& championship = Game::PlayerChampionship();
        Game::Current().clock->AdvanceTo(championship.GetCurrentEvent().date);
        Game::Current().player->UpdateRaceWeekFlag();
        ChampionshipSimulation::SimulateCurrentEvent(championship);
        // Open popups are answered before the switch, and Settle then lets the switch finish, so
        // callers start on a summary that is ready for input.
        game.AnswerPopups();
        SceneLoadGameMode::SwitchToGame(GameStateId::WeekendSummary);
        game.Settle();
    }

    // Leaves the accounts after a new weekend and answers popups until the named one is on top,
    // which stays open for the test to handle. At most five are answered, so a popup that does not
    // come fails the check below and does not loop without end. It must return void, because
    // ASSERT_EQ returns from the function it stands in.
    void SettleUpTo(std::string_view popup) {
        EnterSummary();
        game.ContinueTo(Screens::kFinance);
        game.Continue();
        for (int posts = 0; posts < 5 && GetTopPopupName() != popup; ++posts) game.AnswerTopPopup();
        ASSERT_EQ(GetTopPopupName(), popup);
    }
};

using CareerStartTest = GameTest;

// Runs on plain GameTest, because HubTest's SetUp would start the career before the listener was
// connected.
TEST_F(CareerStartTest, TheFirstSaveWaitsForTheHubToBeUp) {
    // Declared before the connection whose callback fills it by reference, so it is destroyed
    // after that connection.
    std::vector<std::string> saves;
    const Connection saving = App::get_Instance().saveSystem->saveStarting.Connect([&](GameStateId, bool) {
        const UiManager& ui = UiManager::get_Instance();
        // Settled means three things at once: no state change is pending, the screens are idle,
        // and there is a current screen that counts as shown. The null check comes before isShown
        // is read.
        const bool settled = !GameStateManager::Current().get_ChangePending() && ui.IsIdle() &&
                             ui.get_CurrentScreen() && ui.get_CurrentScreen()->isShown;
        // Joins the state's number and the settled flag in one text, so a save in the hub on a
        // settled screen reads "1 true" and one made too early reads "1 false".
        saves.push_back(fmt::format("{} {}", ToInt(GameStateManager::CurrentId()), settled));
    });
    SetupActions::PlayMenuToHub(game);
    game.StepSeconds(2);
    game.AnswerPopups();
    game.StepSeconds(2);
    // Each holds for an empty list too, so without this line a run with no save at all would pass.
    ASSERT_FALSE(saves.empty());
    EXPECT_THAT(saves, testing::Each(testing::Eq("1 true"))) << "in the hub, once it is up";
}

// The walk is a popup over the hub: the date stands still while it is open and jumps by the whole
// week once it has been answered. The reload at the end shows that the preview is a place a save
// can return to.
TEST_F(WeekTest, ContinueWalksWeekByWeekToTheRaceDay) {
    const DateTime start = today();
    game.Continue();
    EXPECT_EQ(GetTopPopupName(), "DayByDayPanel");
    EXPECT_EQ(today(), start) << "The date moves only when the walk is over";
    game.AnswerPopups();
    EXPECT_EQ(today(), start.AddDays(7));

    game.ContinueTo(Screens::kRaceWeekendPreview);
    EXPECT_EQ(today().Date(), Game::PlayerChampionship().GetCurrentEvent().date.Date());
    game.SaveAndReload();
    EXPECT_EQ(game.GetScreenName(), Screens::kRaceWeekendPreview);
}

TEST_F(WeekTest, ADealThatHasRunOutEndsBeforeTheNextRaceWeekend) {
    // Six weeks is the limit of the search, so a race week that is not reached fails the assertion
    // after the loop and does not hang the test.
    for (int week = 0; week < 6 && !Game::Current().player->isRaceWeek; ++week) {
        game.Continue();
        game.AnswerPopups();
    }
    ASSERT_TRUE(Game::Current().player->isRaceWeek);
    SponsorManager& sponsors = *Game::PlayerTeam().sponsors;
    // Kept in a local, so the deal can still be asked for its state after its slot has been
    // emptied.
    const auto deal = sponsors.GetSlot(3);
    ASSERT_TRUE(deal);
    // Sets the races run to the full length of the deal, which makes it spent without racing
    // through it.
    deal->racesRun = deal->sponsor->GetDefinition().dealLength;

    game.ContinueTo(Screens::kRaceWeekendPreview);
    EXPECT_FALSE(sponsors.GetSlot(3));
    EXPECT_EQ(deal->GetState(), SponsorDeal::State::CoolingDown);
}

// March 2017 and March 2018 have the same month number, so a calendar that redrew its days only
// when that number changed would still show 27 the second time.
TEST_F(WeekTest, TheCalendarShowsTheSameMonthOfAnotherYearAfresh) {
    auto& calendar = PopupLayer::GetPopup<DayByDayPanel>();
    const auto showFirstCell = [&] {
        // A walk of zero days only opens the page of the current month, and the empty callback
        // means nothing follows when it closes.
        calendar.Show(0, {});
        // The text is copied out before the popup is answered, so the result does not depend on
        // what closing does to the label.
        const std::string text = calendar.GetGameObject().FindChild("dayText")->GetComponent<Label>()->GetText();
        game.AnswerPopups();
        return text;
    };
    EXPECT_EQ(showFirstCell(), "27");  // The Monday before 1 March 2017.
    // There is no 29 February between the two dates, so 365 days land on the same day of March
    // 2018. The first of that month is a Thursday, and the Monday before it is 26 February.
    Game::Current().clock->AdvanceDays(365, true);
    EXPECT_EQ(showFirstCell(), "26");
}

TEST_F(WeekTest, TheCalendarNamesItsMonthAsTheLanguageDoes) {
    const struct {
        Language language;
        std::string_view title;
    } cases[] = {
        {Language::English, "March 2017"},    {Language::French, "Mars 2017"},
        {Language::Italian, "Marzo 2017"},    {Language::German, "März 2017"},
        {Language::Spanish, "Marzo de 2017"}, {Language::Portuguese, "Março de 2017"},
        {Language::Russian, "Март 2017"},
    };
    auto& calendar = PopupLayer::GetPopup<DayByDayPanel>();
    // The language is set before Show, so the title is built in the new language, and the popup is
    // closed again before the next case opens it.
    for (const auto& each : cases) {
        Localisation::SetLanguage(each.language);
        calendar.Show(0, {});
        EXPECT_EQ(calendar.GetGameObject().FindChild("monthText")->GetComponent<Label>()->GetText(), each.title);
        game.AnswerPopups();
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(WeekTest, AWeekOfTheCalendarTakesSevenBeatsAndAHold) {
    // Steps of six frames, then 36 frames on the last day; a step that turns the page keeps the plain beat. The card
    // comes with the day two before the last.
    struct Case {
        DateTime start;
        bool weeklySteps;
        int frames;
        bool showsCard;
        int ticks;  // The first day's and one a step.
    };
    // A step takes 6 frames and the hold 36, so a plain week takes 7 * 6 + 36 = 78 frames. From 25
    // March the last step turns the page to April and keeps the plain beat, which gives 48. From
    // 26 April the card's step, 1 May, turns the page, so no card comes. One step for the whole
    // week takes 6 + 36 = 42.
    const Case cases[] = {
        {DateTime(2017, 3, 5), false, 7 * 6 + 36, true, 8},
        {DateTime(2017, 3, 25), false, 7 * 6 + 6, true, 8},    // The last step is 1 April.
        {DateTime(2017, 4, 26), false, 7 * 6 + 36, false, 8},  // The card's step is 1 May.
        {DateTime(2017, 3, 5), true, 6 + 36, false, 2},        // One step of the whole week.
    };
    const SoundPlayer& tick = *AudioManager::get_Instance().dayTickCue;
    auto& calendar = PopupLayer::GetPopup<DayByDayPanel>();
    const GameObject& card = *calendar.GetGameObject().FindChild("dateCard");
    const Label& cardDate = *card.FindChild("dateText")->GetComponent<Label>();
    for (const Case& test : cases) {
        // The distance can be negative: the third case ends on 3 May and the fourth starts on 5
        // March, which is 59 days back.
        Game::Current().clock->AdvanceDays((test.start - today().Date()).Days(), true);
        bool done = false;
        bool cardShown = false;
        // The cue's count runs on through all the cases, so only the difference from here belongs
        // to this walk.
        const int ticksBefore = tick.playCount;
        calendar.Show(
            7, [&] { done = true; }, test.weeklySteps);
        int frames = 0;
        // The callback ends the loop. The limit of 200 lies well above the longest case, 78
        // frames, and stops a walk that never calls back.
        while (!done && frames < 200) {
            game.Step();
            ++frames;
            // Remembers that the card was up in any frame, even if it is hidden again by the end
            // of the walk.
            cardShown = cardShown || card.IsActiveSelf();
        }
        EXPECT_EQ(frames, test.frames) << test.start.Day();
        EXPECT_EQ(cardShown, test.showsCard) << test.start.Day();
        if (test.showsCard) {
            // The day two before the last is the start plus five: a walk from 5 March ends on the
            // 12th and its card names the 10th.
            EXPECT_EQ(cardDate.GetText(), DateCard::FormatDate(test.start.AddDays(5)));
        }
        EXPECT_EQ(today().Date(), test.start.AddDays(7)) << test.start.Day();
        EXPECT_EQ(tick.playCount - ticksBefore, test.ticks) << test.start.Day();
        // Lets the popup finish before the next case moves the clock and shows the same panel
        // again.
        game.Settle();
    }
}

TEST_F(WeekTest, TheWalkToARaceWeekendDatesItsCardByTheWeekend) {
    // In the race week the walk stops on the Friday, so the card comes in on the Wednesday before it.
    for (int week = 0; week < 6 && !Game::Current().player->isRaceWeek; ++week) {
        game.Continue();
        game.AnswerPopups();
    }
    ASSERT_TRUE(Game::Current().player->isRaceWeek);
    const RaceWeekend& weekend = Game::PlayerChampionship().GetCurrentEvent();
    const GameObject& card = *PopupLayer::GetPopup<DayByDayPanel>().GetGameObject().FindChild("dateCard");
    // The walk is stepped by hand from here and not answered, because the card has to be caught
    // while the panel is still running.
    game.Continue();
    for (int frames = 0; frames < 200 && !card.IsActiveSelf(); ++frames) game.Step();
    ASSERT_TRUE(card.IsActiveSelf());
    // The clock has not reached the weekend while the card is up, so the date on the card cannot
    // simply be today's.
    EXPECT_NE(today().Date(), weekend.date.Date());
    EXPECT_EQ(card.FindChild("titleText")->GetComponent<Label>()->GetText(), weekend.circuit->GetTitleText());
    EXPECT_EQ(card.FindChild("dateText")->GetComponent<Label>()->GetText(), DateCard::FormatDate(weekend.date));
}

// The hub's next-race card, the walk's date card and the calendar's card of a round all date it by the weekend's
// first day, so one race is never on two days.
TEST_F(WeekTest, TheCalendarDatesARoundAsTheNextRaceCardDoes) {
    const Championship& championship = Game::PlayerChampionship();
    game.Open(Screens::kHome);
    const GameObject& nextRace = Required(World::FindOfType<NextRaceCard>()).GetGameObject();
    EXPECT_EQ(Required(nextRace.FindChild("dateText")).GetComponent<Label>()->GetText(),
              DateCard::FormatDate(championship.GetCurrentEvent().date));

    game.Open(Screens::kSeasonCalendar);
    const std::vector<LastRaceSummaryPanel*> cards =
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<LastRaceSummaryPanel>(
            false);
    // The loop uses one index for the cards and the championship's events, so both lists must have
    // the same length before it starts.
    ASSERT_EQ(std::ssize(cards), championship.GetEventCount());
    for (int round = 0; round < championship.GetEventCount(); ++round) {
        const Label& date = *Required(At(cards, round)->GetGameObject().FindChild("dateText")).GetComponent<Label>();
        EXPECT_EQ(date.GetText(),
                  GameUtility::FormatDate(At(championship.events, round)->date, GameUtility::DateStyle::DayMonth))
            << "round " << round + 1;
    }
}

TEST_F(WeekTest, TheDeveloperPanelOpensByItsKeyAndNotFromTheGameMenu) {
    game.Click("menuButton");
    EXPECT_FALSE(game.Shows(Localisation::GetText("Menu.Debug"))) << "the menu offers players the developer panel";
    game.Click("hideButton");
    const GameObject& sheet = *World::FindOfType<DebugButtonPanel>()->GetGameObject().FindChild("sheet");
    // The key is a toggle: the first press must open the sheet and the second must close it.
    for (const bool shown : {true, false}) {
        game.PressKey(Key::F9);
        EXPECT_EQ(sheet.IsActiveSelf(), shown);
    }
}

TEST_F(WeekTest, TheDeveloperPanelShowsTheBarsAloneUntilBack) {
    // The starting screen is kept as a copy, since both the way back and the last scene switch are
    // compared with it.
    const std::string before(game.GetScreenName());
    game.PressKey(Key::F9);
    game.Click("Plain HUD");
    ASSERT_EQ(game.GetScreenName(), Screens::kPlainHud);
    const Hud& hud = *Hud::Find();
    EXPECT_EQ(hud.topBar->get_Mode(), TopBarMode::Standard);
    EXPECT_EQ(hud.bottomBar->get_Mode(), BottomBarMode::Setup);
    // This screen is left by Back, so the top bar offers that button and no way to continue the
    // week.
    EXPECT_FALSE(GameUtility::FindActiveByName(hud.topBar->GetGameObject(), "continueButton"));
    EXPECT_TRUE(GameUtility::FindActiveByName(hud.topBar->GetGameObject(), "backButton"));

    game.Back();
    EXPECT_EQ(game.GetScreenName(), before);

    // In the middle of a fade the button is turned down, where the screens would log a refusal.
    UiManager::get_Instance().ShowScreen(Screens::kRecentFeed, Transition::Fade, 1);
    // Without a fade still running, the press below would meet idle screens and the refusal would
    // not be exercised.
    ASSERT_FALSE(UiManager::get_Instance().IsIdle());
    // Press returns true because the button itself can be pressed. That the request was turned
    // down shows only in the screen staying the same once everything has settled.
    EXPECT_TRUE(game.Press("Plain HUD"));
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kRecentFeed);

    // Nor under an open question, whose answer acts on the screen that asked it.
    PopupLayer::GetPopup<TwoButtonPopup>().Show({}, "Common.Cancel", {}, "Editor.Save", "Editor.Save.Message",
                                                "Editor.Save.Title");
    EXPECT_TRUE(game.Press("Plain HUD"));
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kRecentFeed);
    // The question must also outlast the refused press, since its answer still belongs to the
    // screen underneath.
    EXPECT_TRUE(PopupLayer::Current().IsAnyOpen());
    game.AnswerPopups();

    // Nor while a scene switch waits behind its cover for the screens to settle.
    SceneLoadGameMode::SwitchToGame(GameStateId::Management);
    // Goes frame by frame until the screens are idle but the cover is still up. Settle would run
    // past that moment and finish the switch.
    for (int frame = 0; frame < 200 && !UiManager::get_Instance().IsIdle(); ++frame) game.Step(1);
    ASSERT_EQ(game.GetScreenName(), Screens::kSceneTransition);
    EXPECT_TRUE(game.Press("Plain HUD"));
    EXPECT_EQ(game.GetScreenName(), Screens::kSceneTransition);
    game.Settle();
    EXPECT_EQ(GameStateManager::CurrentId(), GameStateId::Management);
    EXPECT_EQ(game.GetScreenName(), before);
}

TEST_F(WeekTest, ThePrincipalsPlayTimeKeepsCountWhileShown) {
    GameClock& clock = *Game::Current().clock;
    auto now = std::chrono::steady_clock::now();
    // The clock now reads time from a local variable that moves only when the test moves it, so
    // the three minutes added below are all the real time that passes between the two readings.
    clock.realTime = [&now] { return now; };
    clock.UpdatePlayTime(false);
    const auto playTimeText = [] {
        const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        return Required(Required(screen.FindChild("playTimeText")).GetComponent<Label>()).GetText();
    };

    game.Open(Screens::kPlayerStats);
    const std::string before = playTimeText();
    now += std::chrono::minutes(3);
    game.Step();
    EXPECT_NE(playTimeText(), before) << "the screen counts on without being shown again";
    game.Back();
    // The replacement refers to a local variable, so the real clock must be put back before this
    // function returns.
    clock.realTime = std::chrono::steady_clock::now;
}

// Needs no career, because the category is worked out from the hours alone. The pairs sit on both
// sides of the limits: 1.9 gives 0 and 2 gives 1, 4.9 gives 1 and 5 gives 3. The numbers do not
// simply rise: 99.9 hours give 5, while 100 give 1 again.
TEST(PlayTimeTest, TheKindOfPlayerFollowsTheHoursPlayed) {
    const std::pair<double, int> cases[] = {{0, 0},  {1.9, 0}, {2, 1},    {4.9, 1}, {5, 3},
                                            {10, 4}, {30, 5},  {99.9, 5}, {100, 1}, {150, 1}};
    for (const auto& [hours, category] : cases)
        EXPECT_EQ(PlayerStatsScreen::GetPlayTimeCategory(hours), category) << hours;
}

TEST_F(WeekTest, ATabBadgeKeepsCountingWhileTheGameIsPaused) {
    Game::Current().clock->Pause(PauseReason::Player);
    Game::Current().counters->Set(GameCounter::UnreadFeedItems, 37);
    // The pause holds the game's clock while frames go on being stepped, and the badge has a
    // little over a second to pick up the new count.
    game.StepSeconds(1.1f);
    EXPECT_TRUE(game.Shows("37"));
    Game::Current().counters->Set(GameCounter::UnreadFeedItems, 0);
    game.StepSeconds(1.1f);
    // Relies on 37 standing nowhere else on the screen, or the text would still be found after the
    // counter is back at zero.
    EXPECT_FALSE(game.Shows("37"));
}

// The pause is set before the weekend and not lifted by the test, so it is the way into the
// summary that has to end it. Continuing to the accounts then shows that the game still moves on.
TEST_F(WeekTest, APauseLeftOnTheRaceViewEndsWithTheWeekend) {
    Game::Current().clock->Pause(PauseReason::Player);
    EnterSummary();
    EXPECT_FALSE(Game::Current().clock->IsPaused());
    game.ContinueTo(Screens::kFinance);
}

// After a weekend the first column speaks of the weekend just raced, a longer caption than before one.
TEST_F(WeekTest, TheWeekendsAccountsShowTheirCaptionsWholeInEveryLanguage) {
    EnterSummary();
    game.ContinueTo(Screens::kFinance);
    // Makes sure the longer captions are the ones being measured. With the other caption in place
    // the loop could pass without testing them.
    ASSERT_TRUE(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetProperty("afterWeekend").ToBool());
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        // One frame is run after the change of language, before the texts are measured.
        game.Step();
        EXPECT_THAT(game.ClippedTexts(), testing::IsEmpty()) << Localisation::GetLanguageColumn();
    }
    Localisation::SetLanguage(Language::English);
}

// Follows four things that must happen once in a weekend: the money, the other series' races, a
// staff contract and an upgrade. The first pass runs during the season, the second after the rest
// of it has been simulated.
TEST_F(WeekTest, TheSummaryAppliesEverythingOnceAcrossSavesAndLoads) {
    for (const bool othersRace : {true, false}) {
        SCOPED_TRACE(othersRace);
        if (!othersRace) ChampionshipSimulation::SimulateRestOfSeason();
        // Both counters look their objects up at every call, so after a reload they read the game
        // that was loaded and not objects from before it.
        const auto countOthersRaces = [] { return Game::Current().championships->championships[0]->currentEventIndex; };
        const auto countContractRaces = [] { return Game::PlayerTeam().GetStaff(1)->contract.remaining; };
        Game::PlayerTeam().GetStaff(1)->contract.remaining = 10;
        // The first pass leaves its upgrade with four weeks to go, so the second pass starts a
        // different one.
        Game::Current().upgrades->StartUpgrade(othersRace ? UpgradeId::TeamShop : UpgradeId::VisitorCentre, 5);
        EnterSummary();
        // Taken once the summary is up and compared again at the end, so the other series must
        // have raced by now and must not race again on the way to the hub.
        const int othersRaces = countOthersRaces();
        const Money balance = ledger().GetBalance();

        for (const std::string_view screen : {Screens::kDriverTraitNews, Screens::kFinance}) {
            game.ContinueTo(screen);
            game.SaveAndReload();
            EXPECT_EQ(game.GetScreenName(), screen);
        }
        // Neither stop may book the weekend, and nor may the reloads: the balance is still the one
        // from the start of the summary.
        EXPECT_EQ(ledger().GetBalance(), balance);
        // The weekend as it closed, which the summary's rows show.
        const Money weekend = ledger().GetLastProjectedTotal();
        // Leaving the accounts books the weekend. The visit to the feed after it returns to the
        // home screen a second time, which must not book it again.
        game.ContinueTo(Screens::kHome);
        game.ClickTab(Screens::kRecentFeed);
        game.Back();

        EXPECT_EQ(GameStateManager::CurrentId(), GameStateId::Management);
        EXPECT_EQ(ledger().GetBalance(), balance + weekend);
        EXPECT_EQ(countOthersRaces(), othersRaces);
        // Set to 10 before the weekend, so 9 means it was counted down once, and 8 would mean
        // twice. The upgrade goes from 5 weeks to 4 in the same way.
        EXPECT_EQ(countContractRaces(), 9);
        EXPECT_EQ(
            Game::Current().upgrades->GetWeeksRemaining(othersRace ? UpgradeId::TeamShop : UpgradeId::VisitorCentre),
            4);
        EXPECT_TRUE(Game::Current().clock->IsSunday());
    }
}

TEST_F(WeekTest, DebtBringsThreeWarningsAndThenForcesCuts) {
    // Held by reference for the whole test, because the driver is asked about again after leaving
    // the team, when his seat's index no longer leads to him.
    const Ref<Driver> star = Game::PlayerTeam().GetDriver(0);
    star->contract.amount = 4'000'000;
    // Has to follow the change of contract, so that the ledger's projection takes in the new wage.
    ledger().ProjectDriverWages();
    ledger().ApplyTransaction({.amount = 11'000'000, .type = TransactionType::Expense});
    // A pass is a full weekend that ends at home again, so the notices count down over three races
    // and the fourth weekend brings the popup that demands cuts.
    for (const char* warning : {"3 races", "2 races", "Last chance"}) {
        SettleUpTo("NoticePanel");
        game.StepSeconds(0.3f);
        EXPECT_TRUE(game.Shows(warning));
        game.ContinueTo(Screens::kHome);
    }

    SettleUpTo("DebtReliefPopup");
    Tick("cards", 1);
    EXPECT_FALSE(game.Press("confirmButton")) << "The cheap driver's wage is not enough";
    // A second press on the same toggle takes the choice back, so the confirmation further down
    // covers the first card alone.
    Tick("cards", 1);
    Tick("cards", 0);
    game.Click("confirmButton");
    game.AnswerPopups();
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_FALSE(star->IsInPlayerTeam());
    EXPECT_FALSE(Game::PlayerTeam().GetDriver(1)->GetContractFlag());
    // The cut has to be large enough that the projection no longer falls below zero.
    EXPECT_GE(ledger().GetProjectedTotal(), 0);
}

TEST_F(WeekTest, ADebtWarningNearTheSeasonsEndSaysTheBankWaitsForTheNext) {
    Game::PlayerTeam().GetDriver(0)->contract.amount = 4'000'000;
    ledger().ProjectDriverWages();
    ledger().ApplyTransaction({.amount = 11'000'000, .type = TransactionType::Expense});
    // Two races to go: the last one stops the watch before it could cut anything.
    Championship& championship = Game::PlayerChampionship();
    // EnterSummary takes its event and date from this index, so the clock jumps straight to the
    // last but one round. With ten events the index becomes 8, which leaves rounds 9 and 10.
    championship.currentEventIndex = championship.GetEventCount() - 2;
    SettleUpTo("NoticePanel");
    game.StepSeconds(0.3f);
    EXPECT_TRUE(game.Shows("The season ends before the bank acts"));
    EXPECT_FALSE(game.Shows("3 races"));
}

// Uses the same debt as the test that picks the cards by hand, but leaves the choice to
// AnswerPopups. Other tests that answer popups in passing depend on that choice being valid and
// covering the shortfall.
TEST_F(WeekTest, TheHarnessAnswersTheDebtReliefByLettingTheDearestGo) {
    const Ref<Driver> star = Game::PlayerTeam().GetDriver(0);
    // Both drivers are fetched before the cut, since an index into the team may mean someone else
    // afterwards.
    const Ref<Driver> other = Game::PlayerTeam().GetDriver(1);
    star->contract.amount = 4'000'000;
    ledger().ProjectDriverWages();
    ledger().ApplyTransaction({.amount = 11'000'000, .type = TransactionType::Expense});
    for (int warning = 0; warning < 3; ++warning) {
        SettleUpTo("NoticePanel");
        game.ContinueTo(Screens::kHome);
    }

    SettleUpTo("DebtReliefPopup");
    game.AnswerPopups();
    game.Settle();
    EXPECT_FALSE(star->IsInPlayerTeam());
    EXPECT_TRUE(other->IsInPlayerTeam());
    EXPECT_GE(ledger().GetProjectedTotal(), 0);
}

TEST_F(WeekTest, TheHomeScreenLeadsToTheRankingsAndTheTeams) {
    game.Click("staffRankButton");
    EXPECT_TRUE(game.Shows("Your staff"));
    game.Click("driversToggle");
    EXPECT_TRUE(game.Shows(Game::PlayerTeam().GetDriver(1)->name));
    game.Back();

    game.Click("standing");
    game.Click("nextButton");
    // Reads the team from the screen's own data, so the test need not know which team follows the
    // player's in the list.
    const Team* shown = UiManager::get_Instance().get_CurrentScreen()->get_Data<Team>();
    EXPECT_FALSE(shown->IsPlayerTeam());
    EXPECT_TRUE(game.Shows(shown->name));
}

// The mark on the player's rows must not squeeze a name of ordinary length that the other rows show in full.
TEST_F(WeekTest, ThePlayersDriversAreNamedAtFullSizeInTheRankings) {
    // The name is set before the rankings open, so the rows are built with it.
    Game::PlayerTeam().GetDriver(1)->SetName("Carmen", "Osborne");
    game.Click("staffRankButton");
    game.Click("driversToggle");
    constexpr int kTextSize = 16;  // A label's own size, before any shrinking.
    EXPECT_EQ(game.DrawnTextSize("Carmen Osborne"), kTextSize);
}

// The drivers' table opens on its leader while the player's first driver is in sight from the top, and scrolls only as
// far as it must to bring a driver lower down into view: centred on the player, seventh of twenty hid the leader.
TEST_F(WeekTest, TheDriversTableScrollsNoFurtherThanItMustToShowThePlayer) {
    // Rivals are collected as drivers and not as row numbers, because the sorting below moves
    // their entries about.
    ChampionshipStandings& standings = Game::PlayerChampionship().standings;
    std::vector<const Driver*> rivals;
    for (int i = 0; i < standings.GetDriverEntryCount(); ++i) {
        const Driver& driver = *standings.GetDriverEntry(i).driver;
        if (!driver.IsInPlayerTeam()) rivals.push_back(&driver);
    }
    // At the start of a career, 1000 points put both of the player's drivers above everyone, so
    // the number of rivals ahead is decided by the loop below alone.
    for (int seat = 0; seat < 2; ++seat) standings.FindEntry(Game::PlayerTeam().GetSeatedDriver(seat))->AddPoints(1000);
    const struct {
        int ahead;  // Rivals who outscore both of the player's drivers.
        bool leaderInView;
    } cases[] = {{6, true}, {Count(rivals), false}};
    for (const auto& [ahead, leaderInView] : cases) {
        for (int i = 0; i < ahead; ++i) {
            ChampionshipStandingsEntry& entry = *standings.FindEntry(*At(rivals, i));
            // Brings a rival to exactly 2000 whatever he had: one on 18 gets 1982. Rivals raised
            // in the first case get 0 in the second.
            entry.AddPoints(2000 - entry.GetLatestPoints());
        }
        standings.Sort();
        // Passing through the home screen makes the history open anew, so the table chooses its
        // scroll position for the new order.
        game.Open(Screens::kHome);
        game.Open(Screens::kSeasonHistory);
        game.Click("driversToggle");

        const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        const GameObject& table = Required(screen.GetComponentInChildren<StandingsTeamList>()).GetGameObject();
        const Rect view =
            Required(table.GetComponentInChildren<ScrollView>()).GetGameObject().GetRect().GetScreenRect();
        const std::vector<StandingsListRow*> rows = table.GetComponentsInChildren<StandingsListRow>(false);
        // Rows count from zero, so the player's first driver is at index ahead: with six rivals in
        // front he is row 6, the seventh. The table must be longer than that for the row to exist.
        ASSERT_GT(Count(rows), ahead);
        const auto inView = [&](int row) {
            const Rect rect = At(rows, row)->GetGameObject().GetRect().GetScreenRect();
            // A row is in view only with its whole height, give or take one unit at either edge.
            // In a view from 100 to 500, a row from 99 to 129 counts and one from 472 to 502 does
            // not.
            return rect.y >= view.y - 1 && rect.y + rect.height <= view.y + view.height + 1;
        };
        EXPECT_TRUE(inView(ahead)) << ahead << " ahead";
        EXPECT_EQ(inView(0), leaderInView) << ahead << " ahead";
    }
}

// The seasons invented for a new career are kept for the history's tables, and can be looked back on from the first
// week: their teams in their final order, and no drivers' table, which they never had.
TEST_F(WeekTest, TheSeasonsBeforeTheCareerCanBeLookedBackOn) {
    const Championship& championship = Game::PlayerChampionship();
    const int lastYear = Game::Current().clock->GetYear() - 1;
    const ChampionshipSeasonRecord& invented = Required(championship.history.FindSeason(lastYear));
    game.Open(Screens::kSeasonHistory);
    game.Click("yearSelector/previousButton");
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const OptionSelector& years = Required(Required(screen.FindChild("yearSelector")).GetComponent<OptionSelector>());
    // Confirms that one step back reached last year, so the texts checked below belong to the
    // invented season.
    ASSERT_EQ(years.GetSelectedItem<int>(), lastYear);
    EXPECT_TRUE(game.Shows("Final standings"));
    // Entry 0 is the top of the final order.
    EXPECT_TRUE(game.Shows(invented.standings.GetTeamEntry(0).team->name));

    game.Click("driversToggle");
    EXPECT_TRUE(game.Shows("There is no table for this season."));
}

TEST_F(WeekTest, BackFromADriverOfAPastTableReturnsToThatTable) {
    // The tables are recorded while the clock is still in their season. Moving it on first would
    // file them under the wrong year for the selector.
    for (const auto& championship : Game::Current().championships->championships) championship->history.RecordSeason();
    Game::Current().clock->AdvanceDays(365, true);  // A year on, with last season's tables kept.
    game.Open(Screens::kSeasonHistory);
    game.Click("championshipSelector/previousButton");
    game.Click("yearSelector/previousButton");
    game.Click("driversToggle");
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto& selector = [&screen](const char* name) -> const OptionSelector& {
        return Required(Required(screen.FindChild(name)).GetComponent<OptionSelector>());
    };
    const Championship& shown = ChampionshipSelector::GetSelected(selector("championshipSelector"));
    // The return is only a real check if both selectors are away from their defaults, so the
    // series and the year are confirmed before the driver is opened.
    ASSERT_NE(&shown, &Game::PlayerChampionship());
    ASSERT_EQ(selector("yearSelector").GetSelectedItem<int>(), Game::Current().clock->GetYear() - 1);

    game.Click(Required(screen.GetComponentInChildren<StandingsListRow>()).GetGameObject());
    ASSERT_EQ(game.GetScreenName(), Screens::kDriverDetail);
    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kSeasonHistory);
    EXPECT_EQ(&ChampionshipSelector::GetSelected(selector("championshipSelector")), &shown);
    EXPECT_EQ(selector("yearSelector").GetSelectedItem<int>(), Game::Current().clock->GetYear() - 1);
    EXPECT_TRUE(Required(Required(screen.FindChild("driversToggle")).GetComponent<Toggle>()).IsOn());

    // Back restores the choice, but a visit by tab is a new one and must drop it, so the same
    // selectors are read again for their defaults.
    game.ClickTab(Screens::kSeasonCalendar);
    game.ClickTab(Screens::kSeasonHistory);  // Chosen afresh, it opens on this season of the team's own series.
    EXPECT_EQ(&ChampionshipSelector::GetSelected(selector("championshipSelector")), &Game::PlayerChampionship());
    EXPECT_EQ(selector("yearSelector").GetSelectedItem<int>(), Game::Current().clock->GetYear());
}

TEST_F(WeekTest, TheRankCardsKeepTheirTitlesLevelBesideANoticeOfTwoLines) {
    // By then the drivers have points to spend and a stand-in waits to be replaced; in Portuguese that takes two lines.
    game.SimulateWeekends(3);
    for (const Language language : {Language::English, Language::Portuguese}) {
        Localisation::SetLanguage(language);
        game.Open(Screens::kHome);
        game.Step(2);
        const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        // Measures where a card's heading is drawn on the screen. The car's card is the yardstick
        // for the other two, so a notice that pushes a heading up or down shows as a difference.
        const auto titleTop = [&screen](const char* card) {
            return Required(Required(screen.FindChild(card)).FindChild("heading")).GetRect().GetScreenRect().y;
        };
        EXPECT_FLOAT_EQ(titleTop("driverRankButton"), titleTop("carRankButton")) << GetLanguageName(language);
        EXPECT_FLOAT_EQ(titleTop("staffRankButton"), titleTop("carRankButton")) << GetLanguageName(language);
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(WeekTest, NoPlaceIsShownBeforeAnyoneHasScored) {
    const auto label = [this](std::string_view name) {
        // The list is kept in a local, because the search result points into it until the label
        // has been copied.
        const std::vector<UiControl> controls = game.Controls();
        const auto found = std::ranges::find(controls, name, &UiControl::name);
        return found == controls.end() ? std::string("none") : found->label;
    };
    for (const char* card : {"standing", "firstDriverCard", "secondDriverCard"}) {
        // Looks for a number with an ordinal ending, such as 1st or 12th, so other figures on the
        // card do not count as a place.
        EXPECT_THAT(label(card), testing::Not(testing::ContainsRegex("[0-9]+(st|nd|rd|th)"))) << card;
    }

    // One weekend gives out the first points, and from then on the same card has to name the
    // team's place.
    EnterSummary();
    game.ContinueTo(Screens::kHome);
    EXPECT_THAT(label("standing"),
                testing::HasSubstr(GameUtility::GetOrdinalText(Game::PlayerTeam().GetStandingPosition())));
}

TEST_F(WeekTest, AnUnrankedTeamHasAnEmptyGauge) {
    auto& gauge =
        Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<RatingGauge>());
    // Place 0 stands for a team without a rank, and a gauge that treated it as better than first
    // would fill up.
    ShowTeamRank(gauge, 0, 10);
    // Gives any movement of the gauge time to end, so the fill that is read is the final one.
    game.StepSeconds(2);
    EXPECT_EQ(gauge.GetComponent<Image>()->GetFill(), 0);
}

}  // namespace
}  // namespace undercut
