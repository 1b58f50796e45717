#include <fmt/format.h>

#include "base/Lists.h"
#include "base/Resources.h"
#include "client/app/App.h"
#include "client/scene/SceneView.h"
#include "client/screens/management/finance/DebtPopups.h"
#include "client/screens/shell/IntroVideoScreen.h"
#include "client/services/NativeDialogs.h"
#include "client/ui/UiUtility.h"
#include "client/ui/hud/BottomBarTab.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/hud/TeamHudBar.h"
#include "client/ui/navigation/VideoOverlay.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/popups/TwoButtonPopup.h"
#include "engine/Ui.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemDialog.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/save/SaveSystem.h"
#include "model/season/championship/Championship.h"
#include "support/game/GameTest.h"
#include "support/game/SetupActions.h"
#include "tools/console/ConsoleCommandsDatabase.h"
#include "tools/console/DevConsoleView.h"

namespace undercut {

using NavigationTest = GameTest;

namespace {

/// A new career's first weekend, its sponsor target chosen, up to the round's introduction, which shows no bars.
void GoToTheRoundsIntroduction(GameDriver& game) {
    game.StartCareer();
    game.ContinueTo(Screens::kRaceWeekendPreview);
    game.Click("firstTarget");
    game.ContinueTo(Screens::kSeasonIntro);
}

}  // namespace

TEST(TabGroupsTest, TheBottomBarFillsTheGroupAskedForAndHidesTheOthers) {
    const WindowOptions window{
        .offscreen = true, .sound = false, .extraSceneFolders = {Resources::PathOf("../tests/client/widgets/scenes")}};
    GameDriver game{{.window = window}};
    const GameObject& scene = Scenes::Load("TabGroupsSampler");
    TeamHudBar& bar = Required(scene.GetComponentInChildren<TeamHudBar>());
    const auto shown = [&](std::string_view group) {
        return Count(Required(scene.FindChild(group)).GetComponentsInChildren<BottomBarTab>(false));
    };
    const struct { int groupId, first, second; } cases[] = {{0, 4, 0}, {1, 0, 4}, {7, 0, 0}};
    for (const auto& each : cases) {
        bar.ShowModeTabs(TabSet::RaceViews, nullptr, true, each.groupId);
        EXPECT_EQ(shown("first"), each.first) << each.groupId;
        EXPECT_EQ(shown("second"), each.second) << each.groupId;
    }
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(NavigationTest, EachTransitionSwapsAtItsOwnMoment) {
    struct Case {
        Transition transition;
        bool swapsAtOnce, usesOverlay;
    };
    UiManager& ui = UiManager::get_Instance();
    for (const Case& c :
         {Case{Transition::Cut, true, false}, {Transition::Cover, true, true}, {Transition::Fade, false, true}}) {
        std::string order;
        const Connection changed = UiManager::ScreenChanged.Connect([&] { order += "shown "; });
        ui.ShowScreen(Screens::kOptions, c.transition, 1,
                      [&] { order += ui.get_CurrentScreen()->IsActiveSelf() ? "late " : "swap "; });
        EXPECT_EQ(ui.IsCurrent(Screens::kOptions), c.swapsAtOnce);
        EXPECT_EQ(ui.IsOverlayVisible(), c.usesOverlay);
        game.Settle();
        EXPECT_EQ(order, "swap shown ");
        game.Back();
    }
}

TEST_F(NavigationTest, HistoryGoesBackAndForwardAndSkipsWhatIsGone) {
    UiManager& ui = UiManager::get_Instance();
    ScreenBase& options = *ui.FindScreen(Screens::kOptions);
    options.SetAddToHistory(true);
    Trackable kept, last;
    auto gone = std::make_unique<Trackable>();
    for (Trackable* data : {&kept, gone.get(), &last}) game.Open(Screens::kOptions, data);
    gone.reset();

    game.Back();
    EXPECT_EQ(options.get_Data(), &kept);
    ui.GoForward();
    EXPECT_EQ(options.get_Data(), &last);

    int overrides = 0;
    ui.SetBackOverride([&] { ++overrides; });
    for (int i = 0; i < 3; ++i) game.Back();
    EXPECT_EQ(overrides, 1);
    EXPECT_EQ(game.GetScreenName(), Screens::kMainMenu);
}

TEST_F(NavigationTest, EscapeClosesWhatIsOpenOrGoesBackAndLeavesAQuestionToItsAnswer) {
    game.Open(Screens::kOptions);
    int answers = 0;
    PopupLayer::GetPopup<TwoButtonPopup>().Show([&] { ++answers; }, "Common.Confirm", [&] { ++answers; },
                                                "Common.Confirm", "Common.Confirm", "Common.Confirm");
    game.StepSeconds(0.5f);
    game.PressKey(Key::Escape);  // It has no way out but its answers.
    game.Settle();
    EXPECT_TRUE(PopupLayer::Current().IsAnyOpen());
    EXPECT_EQ(answers, 0);
    game.AnswerPopups();
    answers = 0;
    PopupLayer::GetPopup<TwoButtonPopup>().Show(
        {}, "Common.Cancel", [&] { ++answers; }, "Common.Confirm", "Common.Confirm", "Common.Confirm");
    game.StepSeconds(0.5f);
    game.PressKey(Key::Escape);  // Its first button only dismisses it.
    game.Settle();
    EXPECT_FALSE(PopupLayer::Current().IsAnyOpen());
    EXPECT_EQ(answers, 0);
    TwoButtonPopup::ShowNotice("Common.Confirm", "Common.Confirm");
    game.StepSeconds(0.5f);
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(PopupLayer::Current().IsAnyOpen());
    EXPECT_EQ(game.GetScreenName(), Screens::kOptions);

    PopupLayer::Current().FindPanel("PlatformListPopup")->ShowPanel();
    game.StepSeconds(0.5f);
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(PopupLayer::Current().IsAnyOpen());
    EXPECT_EQ(game.GetScreenName(), Screens::kOptions);

    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kMainMenu);
}

// A popup that asks nothing, as the warning of debts, is closed by Escape with its one button; one that asks for a
// choice, as whom to let go to pay them, stays open even once its choice is made.
TEST_F(NavigationTest, EscapeClosesANoticeByItsOneButtonAndLeavesAChoiceOpen) {
    game.StartCareer();
    int closed = 0;
    PopupLayer::GetPopup<NoticePanel>().Show([&] { ++closed; });
    game.StepSeconds(0.5f);
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(PopupLayer::Current().IsAnyOpen());
    EXPECT_EQ(closed, 1);

    DebtReliefPopup& relief = PopupLayer::GetPopup<DebtReliefPopup>();
    relief.Show([&] { ++closed; });
    game.StepSeconds(0.5f);
    for (const DebtReliefCard* card : relief.GetGameObject().GetComponentsInChildren<DebtReliefCard>(false))
        game.Click(card->toggle->GetGameObject());
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_TRUE(relief.get_IsOpen());
    EXPECT_EQ(closed, 1);
    game.AnswerPopups();
}

// Return presses what carries the game on: the top bar's continue, and the one button of a popup that only tells
// something. A popup that offers a second answer waits for a click, and the game menu for a choice.
TEST_F(NavigationTest, ReturnCarriesTheWeekOnAndLeavesAQuestionToItsAnswer) {
    game.StartCareer();
    const DateTime start = Game::Current().clock->GetDate();
    game.PressKey(Key::Return);
    ASSERT_TRUE(PopupLayer::Current().IsAnyOpen()) << "the days of the week go by";
    for (int i = 0; i < 40 && (PopupLayer::Current().IsAnyOpen() || Game::Current().clock->GetDate() == start); ++i) {
        game.StepSeconds(0.5f);
        // The days go by alone, and each notice of the week waits for its Return.
        if (PopupLayer::Current().IsAnyOpen()) game.PressKey(Key::Return);
    }
    EXPECT_EQ(Game::Current().clock->GetDate(), start.AddDays(7)) << game.Describe();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);

    int answers = 0;
    PopupLayer::GetPopup<TwoButtonPopup>().Show([&] { ++answers; }, "Common.Cancel", [&] { ++answers; },
                                                "Common.Confirm", "Common.Confirm", "Common.Confirm");
    game.StepSeconds(0.5f);
    game.PressKey(Key::Return);
    EXPECT_TRUE(PopupLayer::Current().IsAnyOpen());
    EXPECT_EQ(answers, 0);
    game.AnswerPopups();
    TwoButtonPopup::ShowNotice("Common.Confirm", "Common.Confirm");
    game.StepSeconds(0.5f);
    game.PressKey(Key::Return);
    game.Settle();
    EXPECT_FALSE(PopupLayer::Current().IsAnyOpen());

    game.Click("menuButton");
    game.PressKey(Key::Return);
    game.Settle();
    EXPECT_TRUE(GameMenuPanel::IsOpen());
    EXPECT_EQ(Game::Current().clock->GetDate(), start.AddDays(7));
}

// An alert stands above everything, and the keys do nothing beneath it: Return and Escape carry on one that only
// tells something, as its one button does, and leave a question to a click.
TEST_F(NavigationTest, TheKeysAnswerAnAlertAndNeverTheWeekBeneathIt) {
    game.StartCareer();
    const DateTime start = Game::Current().clock->GetDate();
    int answers = 0;
    for (const Key key : {Key::Return, Key::Escape}) {
        NativeDialogs::ShowDialog(
            "Sure?", "Sure?", "Yes", "No", [&] { ++answers; }, [&] { ++answers; });
        game.StepSeconds(0.5f);
        game.PressKey(key);
        game.StepSeconds(0.5f);
        EXPECT_NE(SystemDialog::FindFront(), nullptr) << "a question waits for its answer";
        EXPECT_EQ(answers, 0);
        game.DeclineSystemDialog();
        answers = 0;

        NativeDialogs::ShowMessage("Noted", "Noted");
        game.StepSeconds(0.5f);
        game.PressKey(key);
        game.StepSeconds(0.5f);
        EXPECT_EQ(SystemDialog::FindFront(), nullptr) << "a notice is carried on";
        EXPECT_FALSE(PopupLayer::Current().IsAnyOpen()) << "the week has not gone on beneath it";
        EXPECT_FALSE(GameMenuPanel::IsOpen());
        EXPECT_EQ(Game::Current().clock->GetDate(), start);
    }
}

// The menu and the careers have no continue: Return takes the choice that each marks as the way on, a career, and
// then the slot the player most likely wants, which starts a career where there is none and loads the one there is.
TEST(NavigationKeysTest, ReturnTakesTheMarkedChoiceOfTheMenuAndOfTheCareers) {
    const TemporaryDirectory data;
    {
        GameDriver game({.dataDirectory = data.path});
        ASSERT_EQ(game.GetScreenName(), Screens::kMainMenu);
        game.PressKey(Key::Return);
        game.Settle();
        ASSERT_EQ(game.GetScreenName(), Screens::kSaveSlots);
        game.PressKey(Key::Return);
        game.WaitFor(App::IsInGame, "a new career");
        EXPECT_EQ(game.GetScreenName(), Screens::kPlayerName);

        game.StartCareer();
        ASSERT_TRUE(App::get_Instance().saveSystem->SaveGame());
        game.Settle();
    }
    GameDriver game({.dataDirectory = data.path});
    SetupActions::OpenSlots(game);
    game.PressKey(Key::Return);
    game.WaitFor(App::IsInGame, "the saved career");
    game.AnswerPopups();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

// The round's introduction shows no top bar: its own start is the continue that Return presses.
TEST_F(NavigationTest, ReturnStartsTheWeekendFromAScreenWithAContinueOfItsOwn) {
    GoToTheRoundsIntroduction(game);
    game.PressKey(Key::Return);
    game.AnswerPopups();  // The weekend's first posts.
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
}

// The round's introduction keeps out of the history, yet the bars alone must still lead back to it.
TEST_F(NavigationTest, BackFromTheDeveloperPanelsPlainHudReturnsToTheRoundsIntroduction) {
    GoToTheRoundsIntroduction(game);
    game.PressKey(Key::F9);
    game.Click("Plain HUD");
    ASSERT_EQ(game.GetScreenName(), Screens::kPlainHud);
    game.Back();
    EXPECT_EQ(game.GetScreenName(), Screens::kSeasonIntro);
}

// The continue button stays where it is from screen to screen, so the second click of a double click on it lands on
// the screen that the first one led to.
TEST_F(NavigationTest, ADoubleClickOnConfirmLeavesTheOptionsAndNoMore) {
    game.StartCareer();
    game.Click("menuButton");
    game.Click("optionsButton");
    ASSERT_EQ(game.GetScreenName(), Screens::kOptions);
    game.DoubleClick("topBar/continueButton");
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_FALSE(PopupLayer::Current().IsAnyOpen()) << "the week went on";

    game.Continue();
    EXPECT_TRUE(PopupLayer::Current().IsAnyOpen()) << "a single click still moves the game on";
}

// The options keep the bars of the set-up screens, from the main menu and from a career alike: the game menu is at
// hand, and in a weekend the top bar still says which session it is.
TEST_F(NavigationTest, TheOptionsKeepTheGameMenuAndTheSessionInSight) {
    const Hud& hud = *Hud::Find();
    const auto check = [&] {
        ASSERT_EQ(game.GetScreenName(), Screens::kOptions);
        EXPECT_EQ(hud.bottomBar->get_Mode(), BottomBarMode::Setup);
        EXPECT_EQ(hud.topBar->get_Mode(), TopBarMode::Standard);
        EXPECT_TRUE(GameUtility::FindActiveByName(hud.bottomBar->GetGameObject(), "menuButton"));
    };
    game.Click("optionsButton");
    check();
    game.Back();
    game.StartCareer();
    game.Click("menuButton");
    game.Click("optionsButton");
    check();
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

// The garage's bar puts its parts tab where headquarters' bar had the cars tab.
TEST_F(NavigationTest, ADoubleClickOnATabOpensItsScreenAndNoOther) {
    game.StartCareer();
    game.DoubleClick(fmt::format("Tab:{}", Screens::kTeamDrivers));
    EXPECT_EQ(game.GetScreenName(), Screens::kTeamDrivers);
    game.Back();
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
}

TEST_F(NavigationTest, ADoubleClickOnBackGoesBackOneScreen) {
    game.StartCareer();
    game.ClickTab(Screens::kDriverCards);
    game.Click("detailsButton");
    ASSERT_EQ(game.GetScreenName(), Screens::kDriverDetail);
    game.DoubleClick("topBar/backButton");
    EXPECT_EQ(game.GetScreenName(), Screens::kDriverCards);
}

// A single event is never saved, and a career is first saved at headquarters: neither has a last save to go back to.
TEST_F(NavigationTest, LeavingForTheMainMenuSaysWhatIsLost) {
    const struct {
        std::function<void(GameDriver&)> start;
        const char* message;
    } cases[] = {
        {[](GameDriver& game) { game.StartCareer(); }, "Menu.Quit.Message"},
        {[](GameDriver& game) { game.StartSingleEvent(); }, "Menu.Quit.Message.SingleEvent"},
        {[](GameDriver& game) {
             SetupActions::OpenSlots(game);
             SetupActions::ClickOnSlot(game, SaveSlot::Second, "newCareerButton");
         },
         "Menu.Quit.Message.Setup"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.message);
        each.start(game);
        game.Click("menuButton");
        game.Click("quitButton");
        EXPECT_TRUE(game.Shows(Localisation::GetText(each.message)));
        game.AnswerPopups();
    }
}

TEST_F(NavigationTest, EscapeClosesTheDeveloperConsoleAloneAndNothingTypedThereGoesBack) {
    const DevConsoleView& console =
        Required(Required(Scenes::Find("DevConsole")).GetComponentInChildren<DevConsoleView>());
    game.Open(Screens::kOptions);
    game.PressKey(Key::BackQuote);
    ASSERT_TRUE(console.IsOpen());
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(console.IsOpen());
    EXPECT_EQ(game.GetScreenName(), Screens::kOptions);

    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kMainMenu);
}

// The screens and the bars are built once and shown again and again, so the console must leave them loaded.
TEST_F(NavigationTest, TheConsoleCannotUnloadAScreenOrTheTopBar) {
    game.Open(Screens::kOptions);
    for (const std::string& scene : {std::string(Screens::kOptions), std::string("Hud")}) {
        const ConsoleCommandResult result = ConsoleCommandsDatabase::ExecuteCommand("unload", {scene});
        EXPECT_FALSE(result.succeeded) << scene;
        EXPECT_THAT(result.message, testing::HasSubstr("cannot run without")) << scene;
    }
    game.Settle();
    game.Back();
    game.Settle();
    game.Open(Screens::kOptions);
    EXPECT_EQ(game.GetScreenName(), Screens::kOptions);
    EXPECT_TRUE(Scenes::IsLoaded("Hud"));
}

TEST_F(NavigationTest, AScreenLoadedFromTheConsoleMakesWayForTheGamesOwn) {
    ASSERT_TRUE(ConsoleCommandsDatabase::ExecuteCommand("load", {std::string(Screens::kOptions)}).succeeded);
    game.Open(Screens::kOptions);
    game.Settle();
    EXPECT_EQ(std::ranges::count(World::GetRoots(), Screens::kOptions, &GameObject::name), 1);
    EXPECT_EQ(game.GetScreenName(), Screens::kOptions);
}

// While a name is being typed its keys are the name's: the console's key is a character, and Escape ends the typing.
TEST_F(NavigationTest, KeysTypedIntoANameStayInItAndEscapeOnlyEndsTheTyping) {
    const DevConsoleView& console =
        Required(Required(Scenes::Find("DevConsole")).GetComponentInChildren<DevConsoleView>());
    SetupActions::OpenSlots(game);
    SetupActions::ClickOnSlot(game, SaveSlot::First, "newCareerButton");
    game.Click("firstNameInput");
    const InputField* name = nullptr;
    for (const UiControl& control : game.Controls()) {
        if (control.name == "firstNameInput") name = control.object->GetComponent<InputField>();
    }
    ASSERT_TRUE(name);
    ASSERT_TRUE(name->IsFocused());
    game.PressKey(Key::BackQuote);
    EXPECT_FALSE(console.IsOpen());
    EXPECT_TRUE(name->IsFocused());

    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kPlayerName);
    EXPECT_FALSE(name->IsFocused());
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_NE(game.GetScreenName(), Screens::kPlayerName);
}

TEST_F(NavigationTest, DuringAFadeAStateChangeWaitsAndOtherRequestsAreRefused) {
    UiManager& ui = UiManager::get_Instance();
    int changes = 0;
    ui.ShowScreen(Screens::kOptions, Transition::Fade, 1);
    ui.ShowScreen(Screens::kMainMenu, Transition::Cut, 0, [&] { ++changes; });
    ui.ShowScreen(Screens::kVideo);
    ui.GoBack();
    game.Settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(game.GetScreenName(), Screens::kMainMenu);
    EXPECT_THAT(std::exchange(game.log.errors, {}), testing::ElementsAre(testing::HasSubstr("VideoScreen")));
}

TEST_F(NavigationTest, TheScreenAndCameraReturnWhenTheLastPopupClosesByEitherPath) {
    const Camera& camera = App::get_Instance().sceneView->GetCamera();
    AnimatedPanel& first = PopupLayer::GetPopup<TwoButtonPopup>();
    AnimatedPanel& second = *PopupLayer::Current().FindPanel("PlatformListPopup");
    for (AnimatedPanel* popup : {&first, &second}) {
        popup->coversScreen = true;
        popup->ShowPanel();
    }
    EXPECT_FALSE(camera.IsEnabled());
    first.Hide();
    game.StepSeconds(1);
    EXPECT_FALSE(game.Shows("UNDERCUT"));
    EXPECT_FALSE(camera.IsEnabled());
    second.Close();
    game.StepSeconds(1);
    EXPECT_FALSE(second.get_IsOpen());
    EXPECT_TRUE(game.Shows("UNDERCUT"));
    EXPECT_TRUE(camera.IsEnabled());
}

TEST_F(NavigationTest, AClipWithoutANameGoesOnAtEveryShowing) {
    for (int showing = 0; showing < 2; ++showing) {
        IntroVideoScreen::Get().Setup({.nextScreen = std::string(Screens::kOptions)});
        game.Open(Screens::kIntroVideo);
        EXPECT_EQ(game.GetScreenName(), Screens::kOptions);
        game.Open(Screens::kMainMenu);
    }
}

TEST_F(NavigationTest, ATrackBackgroundWithoutAGameStaysPlain) {
    VideoOverlay& background = UiManager::get_Instance().get_Background();
    for (const BackgroundKind kind :
         {BackgroundKind::TrackFlyby, BackgroundKind::TrackLive, BackgroundKind::TrackOrbit})
        EXPECT_NO_THROW(background.PlayVideo(kind));
}

// A window nearer square than 1.4 : 1 has a taller canvas; the menu, the garage and the ground behind the screens use
// the room, and a window of exactly that shape counts as wide.
TEST(NarrowWindowTest, TheMenuAndTheGarageShowMoreOnlyInANarrowWindow) {
    const struct {
        int width, height;
        bool narrow;
    } cases[] = {{1024, 768, true}, {1400, 1000, false}, {1920, 1080, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", each.width, each.height));
        GameDriver game{{.window = {.width = each.width, .height = each.height, .offscreen = true, .sound = false}}};
        EXPECT_EQ(game.Shows("Three series to climb"), each.narrow);
        const GameObject& background = UiManager::get_Instance().get_Background().GetGameObject();
        EXPECT_EQ(Required(background.FindChild("narrowAspectObject")).IsActiveSelf(), each.narrow);

        game.StartCareer();
        game.ClickTab(Screens::kTeamDrivers);
        ASSERT_EQ(game.GetScreenName(), Screens::kTeamDrivers);
        EXPECT_EQ(game.Shows("Key parts"), each.narrow);
        EXPECT_THAT(game.log.errors, testing::IsEmpty());
    }
}

TEST(NarrowWindowTest, AWindowResizedOnTheMenuOrTheGarageIsFollowedAtOnce) {
    GameDriver game;
    const GameObject& shade =
        Required(UiManager::get_Instance().get_Background().GetGameObject().FindChild("narrowAspectObject"));
    game.ResizeWindow(1024, 768);
    EXPECT_TRUE(game.Shows("Three series to climb") && shade.IsActiveSelf());
    game.ResizeWindow(1280, 720);
    EXPECT_FALSE(game.Shows("Three series to climb") || shade.IsActiveSelf());

    game.StartCareer();
    game.ClickTab(Screens::kTeamDrivers);
    game.ResizeWindow(1024, 768);
    EXPECT_TRUE(game.Shows("Key parts"));
    // Back at 16:9 the room goes to the cars again.
    game.ResizeWindow(1280, 720);
    EXPECT_FALSE(game.Shows("Key parts"));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

// With every race run there is no next one to name.
TEST(NarrowWindowTest, TheGarageOfANarrowWindowSaysWhenTheSeasonIsRun) {
    GameDriver game{{.window = {.width = 1024, .height = 768, .offscreen = true, .sound = false}}};
    game.StartCareer();
    game.SimulateWeekends(Game::PlayerChampionship().GetEventCount());
    game.ClickTab(Screens::kTeamDrivers);
    EXPECT_TRUE(game.Shows("The season is run"));
    EXPECT_FALSE(game.Shows("Key parts"));
    EXPECT_THAT(game.log.errors, testing::IsEmpty());
}

TEST_F(NavigationTest, AGroupBuildsAScreenOnItsFirstLookupOnceEachTimeItIsLoaded) {
    UiManager& ui = UiManager::get_Instance();
    const std::string name(Screens::kRaceStandings);
    for (int loading = 0; loading < 2; ++loading) {
        ui.LoadScreenGroup(ScreenGroup::Race);
        EXPECT_TRUE(ui.IsScreenLoaded(name));
        EXPECT_FALSE(Scenes::IsLoaded(name));
        ScreenBase* screen = ui.FindScreen(name);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->groupIndex, ScreenGroup::Race);
        EXPECT_EQ(ui.FindScreen(name), screen);
        ui.UnloadScreenGroup(ScreenGroup::Race);
        game.Step();
        EXPECT_FALSE(ui.IsScreenLoaded(name) || Scenes::IsLoaded(name));
    }
}

// A screen that a caller counts on and cannot have is a fault in the flow, and is told of rather than skipped.
TEST_F(NavigationTest, AScreenAskedForThatIsNotLoadedOrOfAnotherKindIsReported) {
    UiManager& ui = UiManager::get_Instance();
    EXPECT_FALSE(ui.IsScreenGroupLoaded(ScreenGroup::Race));
    EXPECT_EQ(ui.GetScreen<IntroVideoScreen>(Screens::kRaceStandings), nullptr);
    EXPECT_EQ(ui.GetScreen<IntroVideoScreen>(Screens::kOptions), nullptr);
    EXPECT_EQ(std::exchange(game.log.errors, {}).size(), 2u);
}

TEST_F(NavigationTest, EveryScreenLoadsWithAllItsFieldsWired) {
    UiManager& ui = UiManager::get_Instance();
    for (const ScreenGroup group : {ScreenGroup::SeasonEnd, ScreenGroup::Race, ScreenGroup::SingleEvent}) {
        ui.LoadScreenGroup(group);
        game.WaitFor([&] { return ui.IsScreenGroupLoaded(group); }, "a group of screens");
        for (const std::string& name : ui.GetGroups().GetSceneNames(group)) EXPECT_TRUE(ui.FindScreen(name)) << name;
        ui.UnloadScreenGroup(group);
        game.Step();
    }
}

}  // namespace undercut
