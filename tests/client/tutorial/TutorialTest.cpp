#include <gmock/gmock.h>

#include "base/Preferences.h"
#include "client/app/App.h"
#include "client/app/modes/GameModeManager.h"
#include "client/app/modes/LoadSaveGameMode.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "client/screens/management/tutorial/TutorialOverlay.h"
#include "client/screens/management/tutorial/TutorialPrompts.h"
#include "client/screens/management/tutorial/TutorialStepView.h"
#include "client/services/AnalyticsService.h"
#include "client/ui/hud/ButtonHudBar.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/hud/Hud.h"
#include "client/ui/navigation/UiManager.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/widgets/cars/CarDetailPopup.h"
#include "engine/Ui.h"
#include "model/game/GameClock.h"
#include "model/game/GameCounters.h"
#include "model/game/GameStateManager.h"
#include "model/game/TutorialManager.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/save/SaveSystem.h"
#include "model/season/finance/FinanceLedger.h"
#include "support/game/SetupActions.h"
#include "support/model/PlayerPitWall.h"

namespace undercut {
namespace {

using testing::IsEmpty;

/// The real game with the tutorial that a new career offers.
class TutorialTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.log.errors, IsEmpty()); }

    static TutorialManager& tutorial() { return *Game::Current().tutorial; }

    /// The tutorial's controls within reach.
    std::vector<UiControl> TutorialControls() const {
        std::vector<UiControl> controls = game.Controls();
        std::erase_if(controls, [](const UiControl& control) {
            return !control.path.starts_with("TutorialOverlay/") || control.name == "hintToggle";
        });
        return controls;
    }

    /// A new career back at headquarters after its first steps, where the tour points at the next race.
    void ReachTheNextRaceStep() {
        StartCareer();
        game.Click("confirmButton");
        for (int id : {101, 102}) tutorial().SetCompleted(id, true);
        game.Open(Screens::kTeamDrivers);
        game.ClickTab(Screens::kHome);
    }

    /// The top bar's switch, off when it is not on show.
    bool HintSwitchIsOn() const {
        for (const UiControl& control : game.Controls()) {
            if (control.name == "hintToggle") return Required(control.object->GetComponent<Toggle>()).IsOn();
        }
        return false;
    }

    /// What a newcomer does with the first hint on show: reads a message, or follows a pointer to its control.
    bool FollowHint() {
        const std::vector<UiControl> hints = TutorialControls();
        if (hints.empty()) return false;
        game.Click(*hints.front().object);
        return true;
    }

    /// Follows the hints, answers the popups and otherwise presses continue, until `done` holds.
    void PlayOn(const std::function<bool()>& done, std::string_view what) {
        for (int presses = 0; !done(); ++presses) {
            if (presses == 300) throw std::runtime_error(fmt::format("Never reached {} {}", what, game.Describe()));
            game.AnswerPopups();
            if (done() || game.DeclineSystemDialog() || FollowHint()) continue;
            if (!game.Press("continueButton")) game.StepSeconds(1);
            game.Settle();
        }
    }

    /// A new career through the menus, at the hub once its first save is done.
    void StartCareer() {
        SetupActions::PlayMenuToHub(game);
        game.StepSeconds(1);
        game.Settle();
    }

    /// Through the tour's purchase to the first weekend, where the hint on the sponsor targets is on show.
    void ReachTheSponsorTargetHint() {
        StartCareer();
        game.Click("confirmButton");
        PlayOn([&] { return game.GetScreenName() == Screens::kPartOffers; }, "the part offers");
        game.Click("buyPointer/placement/handButton");
        game.AnswerPopups();
        game.Click("car0");
        game.Continue();
        game.AnswerPopups();
        game.ClickTab(Screens::kHome);
        PlayOn([&] { return game.GetScreenName() == Screens::kRaceWeekendPreview; }, "the first weekend");
        ASSERT_TRUE(FollowHint());  // The weekend's message, read.
        ASSERT_TRUE(game.Shows("Pick one you can reach"));
    }

    GameDriver game{{.tutorial = true}};
};

TEST_F(TutorialTest, ANewcomerIsLedFromTheHubThroughAPurchaseToTheEndOfTheFirstRace) {
    StartCareer();
    EXPECT_TRUE(game.Shows("Welcome to the pit wall"));
    EXPECT_FALSE(game.Press("Tab:TeamDriversScreen"));  // The offer holds the screen until it is answered.
    game.SavePicture(testing::TempDir() + "tutorial-welcome.png");

    game.Click("confirmButton");
    EXPECT_TRUE(game.Shows("Your team's home"));
    EXPECT_TRUE(tutorial().IsCompleted(100));
    PlayOn([&] { return game.GetScreenName() == Screens::kPartOffers; }, "the part offers");
    EXPECT_TRUE(game.Shows("Buying parts"));

    // The pointer stands on a buy button with its hint beside it, and one press on it buys the part.
    const Money balance = Game::Current().finance->GetBalance();
    EXPECT_TRUE(game.Shows("You choose the car it goes on next"));
    game.Click("buyPointer/placement/handButton");
    game.AnswerPopups();
    ASSERT_EQ(game.GetScreenName(), Screens::kPartFitting);
    EXPECT_LT(Game::Current().finance->GetBalance(), balance);
    EXPECT_TRUE(game.Shows("Fitting a part"));
    game.Click("car0");
    game.Continue();
    game.AnswerPopups();

    game.ClickTab(Screens::kHome);
    EXPECT_TRUE(game.Shows("On to the next race"));
    PlayOn([] { return GameStateManager::CurrentId() == GameStateId::RaceGame; }, "qualifying");
    PlayOn([] { return tutorial().IsCompleted(150); }, "the qualifying hint");
    EXPECT_FALSE(Game::Current().clock->IsPausedBy(PauseReason::Popup));
    EXPECT_TRUE(game.Shows("Your orders"));  // Each message of a race step is headed like every other.
    game.FinishSession();
    PlayOn([] { return tutorial().IsCompleted(160); }, "the race's opening hint");
    EXPECT_TRUE(game.Shows("Pit stops"));
    PlayOn([] { return GameStateManager::CurrentId() == GameStateId::SessionRun; }, "the race");
    PlayOn([] { return tutorial().IsCompleted(160); }, "the race hint");
    game.FinishSession();
    PlayOn([&] { return game.Shows("After the race"); }, "the last hint");
    ASSERT_EQ(game.GetScreenName(), Screens::kSessionStandings);
    // The hint speaks of the points, and leaves the table of them in sight.
    const auto& overlay = dynamic_cast<TutorialOverlay&>(Required(Service<TutorialView>::Find()));
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    EXPECT_FALSE(Required(overlay.GetGameObject().FindChild("resultMessage"))
                     .GetRect()
                     .GetScreenRect()
                     .Overlaps(Required(screen.FindChild("standings")).GetRect().GetScreenRect()));
    PlayOn([] { return tutorial().IsCompleted(170); }, "the end of the tour");
    EXPECT_EQ(game.GetScreenName(), Screens::kSessionStandings);

    // Ending the tour ends it all, also the messages that the player went past, and it stays ended.
    for (int id : {110, 120, 151, 200}) EXPECT_TRUE(tutorial().IsCompleted(id)) << id;
    game.ContinueTo(Screens::kHome);
    game.SaveAndReload();
    EXPECT_THAT(TutorialControls(), IsEmpty());
}

// A hint that says which button to press next names it as the top bar does.
TEST_F(TutorialTest, TheSponsorTargetHintNamesTheButtonThatStartsTheWeekend) {
    ReachTheSponsorTargetHint();
    if (HasFatalFailure()) return;
    GameObject& topBar = Hud::Find()->topBar->GetGameObject();
    const GameObject& button = Required(topBar.FindChild("continueButton"));
    const std::string label = Required(button.GetComponentInChildren<Label>()).GetText();
    EXPECT_TRUE(game.Shows("then " + label + ".")) << label;

    // The hint leaves the targets with their heading, the event's name and the top bar in sight.
    game.StepSeconds(1);
    game.SavePicture(testing::TempDir() + "tutorial-sponsor-target.png");
    const auto& overlay = dynamic_cast<TutorialOverlay&>(Required(Service<TutorialView>::Find()));
    const Rect hint = Required(Required(overlay.GetGameObject().FindChild("targetPointer")).FindChild("bubble"))
                          .GetRect()
                          .GetScreenRect();
    GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    GameObject& eventName = Required(Required(screen.FindChild("eventPanel")).FindChild("heading"));
    for (GameObject* covered :
         std::initializer_list<GameObject*>{&Required(screen.FindChild("targetsTitle")),
                                            &Required(screen.FindChild("firstTarget")), &eventName, &topBar}) {
        const Rect rect = covered->GetRect().GetScreenRect();
        EXPECT_FALSE(hint.x < rect.Max().x && rect.x < hint.Max().x && hint.y < rect.Max().y && rect.y < hint.Max().y)
            << covered->GetPath();
    }
}

// The hint asks for any target the cars can reach, so choosing another than the one it points at answers it too.
TEST_F(TutorialTest, ChoosingAnySponsorTargetAnswersTheTargetHint) {
    ReachTheSponsorTargetHint();
    if (HasFatalFailure()) return;

    game.Click("secondTarget");
    game.StepSeconds(1);
    EXPECT_TRUE(tutorial().IsCompleted(141));
    EXPECT_FALSE(game.Shows("Pick one you can reach"));
    EXPECT_THAT(TutorialControls(), IsEmpty());
}

// The offer's Start stands over the second driver's card, which its closing uncovers.
TEST_F(TutorialTest, ADoubleClickOnStartBeginsTheTourAndOpensNothingBehindIt) {
    StartCareer();
    game.DoubleClick("confirmButton");
    EXPECT_TRUE(tutorial().IsCompleted(100));
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_TRUE(game.Shows("Your team's home"));
}

TEST_F(TutorialTest, BeforeTheFirstRaceTheBadgesWaitForTheScreensHint) {
    StartCareer();
    ASSERT_TRUE(game.Shows("Welcome to the pit wall"));
    Game::Current().counters->Set(GameCounter::UnreadFeedItems, 37);
    game.StepSeconds(1.1f);
    EXPECT_FALSE(game.Shows("37"));
    tutorial().SetAllCompleted(true);
    game.StepSeconds(1.1f);
    EXPECT_TRUE(game.Shows("37"));
}

TEST_F(TutorialTest, SkippingTheTourLeavesNoHintAndIsReportedOnce) {
    StartCareer();
    game.Click("skipToggle");
    game.Click("confirmButton");
    EXPECT_THAT(TutorialControls(), IsEmpty());
    EXPECT_FALSE(HintSwitchIsOn()) << "the switch says the hints are off at once, not from the next screen";
    for (int id : {101, 102, 131, 150, 170, 200}) EXPECT_TRUE(tutorial().IsCompleted(id)) << id;
    game.ClickTab(Screens::kTeamDrivers);
    EXPECT_THAT(TutorialControls(), IsEmpty());

    const auto& events = App::get_Instance().analytics->events;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, TutorialStartPrompt::kEventName);
    EXPECT_EQ(events[0].parameters.at("answer"), "skipped");

    // Once per installation, even one whose game is killed before it quits: the next start reads the file.
    Preferences::Open(App::get_Instance().dataDirectory / "preferences.json");
    EXPECT_EQ(Preferences::GetInt(TutorialStartPrompt::kEventPendingKey, 1), 0);
}

// The career was saved as it began, before the tour was offered; a skipped tour stays skipped even when the game is
// left at once, before the first week would save it.
TEST_F(TutorialTest, ASkippedTourStaysSkippedWhenTheCareerIsLeftAtOnce) {
    StartCareer();
    game.Click("skipToggle");
    game.Click("confirmButton");
    game.Settle();
    const SaveSlot slot = App::get_Instance().saveSystem->currentSlot;
    SceneLoadGameMode::SwitchToMenu();
    game.Settle();
    GameModeManager::Current().GetMode<LoadSaveGameMode>().SetSlot(slot);
    GameModeManager::Current().ChangeMode(GameModeId::LoadSave);
    game.Settle();
    EXPECT_FALSE(game.Shows("Welcome to the pit wall"));
    for (int id : {100, 101, 102, 200}) EXPECT_TRUE(tutorial().IsCompleted(id)) << id;
}

// The keys act on the tour's messages before the screen beneath them: the offer is answered by Return and kept by
// Escape, and a message is read by Return rather than the week carried on under it.
TEST_F(TutorialTest, TheKeysAnswerTheTourBeforeTheScreenBeneathIt) {
    StartCareer();
    const DateTime start = Game::Current().clock->GetDate();
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(GameMenuPanel::IsOpen()) << "the offer holds the screen until it is answered";
    EXPECT_FALSE(tutorial().IsCompleted(100));

    game.PressKey(Key::Return);
    game.Settle();
    EXPECT_TRUE(tutorial().IsCompleted(100));
    EXPECT_TRUE(game.Shows("Your team's home"));
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);

    game.PressKey(Key::Return);
    game.Settle();
    EXPECT_TRUE(tutorial().IsCompleted(101));
    EXPECT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_EQ(Game::Current().clock->GetDate(), start);
    EXPECT_FALSE(PopupLayer::Current().IsAnyOpen()) << "the week did not begin";

    game.PressKey(Key::Return);  // With only the pointer left, Return presses continue again.
    game.Settle();
    EXPECT_NE(game.GetScreenName(), Screens::kHome) << "continue shows the unread posts first";
}

TEST_F(TutorialTest, TheHintSwitchActsOnlyWhenThePlayerTurnsIt) {
    StartCareer();
    game.Click("confirmButton");
    game.Click("hubMessage/stack/confirmButton");
    ASSERT_TRUE(tutorial().IsCompleted(101));
    ASSERT_FALSE(tutorial().IsCompleted(102));
    for (int id : {103, 104}) tutorial().SetCompleted(id, true);

    // Between a screen whose hints are done and one with hints left, the switch turns by itself and must tell nobody.
    game.Open(Screens::kTeamDrivers);
    EXPECT_THAT(TutorialControls(), IsEmpty());
    game.ClickTab(Screens::kHome);
    EXPECT_TRUE(tutorial().IsCompleted(101)) << "a read message came back";
    EXPECT_FALSE(tutorial().IsCompleted(102));

    game.Click("hintToggle");
    EXPECT_TRUE(tutorial().IsCompleted(102));
    EXPECT_THAT(TutorialControls(), IsEmpty());
    game.Click("hintToggle");
    EXPECT_FALSE(tutorial().IsCompleted(130));
    EXPECT_TRUE(tutorial().IsCompleted(101)) << "hints turned on again restarted the tour";
    EXPECT_TRUE(game.Shows("On to the next race"));
}

// A player who follows the pointer to the garage before pressing "Got it" on the headquarters message has gone on: back
// at the hub, the next race's message is the one up, and the one left unread is not beside it.
TEST_F(TutorialTest, ThePointerFollowedPastAnUnreadMessageLeavesOnlyTheNextStageUp) {
    StartCareer();
    game.Click("confirmButton");
    ASSERT_TRUE(game.Shows("Your team's home"));
    game.Click("garagePointer/placement/handButton");
    ASSERT_EQ(game.GetScreenName(), Screens::kTeamDrivers);
    game.ClickTab(Screens::kHome);

    EXPECT_TRUE(game.Shows("On to the next race"));
    EXPECT_FALSE(game.Shows("Your team's home"));
    EXPECT_TRUE(HintSwitchIsOn());
    game.Click("weekMessage/stack/confirmButton");  // A message read keeps the one passed over away.
    EXPECT_FALSE(game.Shows("Your team's home"));
    EXPECT_FALSE(tutorial().IsCompleted(101));
}

TEST_F(TutorialTest, TheHintSwitchStaysOnWhileALaterStepOfTheScreenSpeaks) {
    ReachTheNextRaceStep();
    ASSERT_TRUE(game.Shows("On to the next race"));
    EXPECT_TRUE(HintSwitchIsOn());

    game.Click("weekMessage/stack/confirmButton");
    game.Click("continuePointer/placement/handButton");  // One press goes on to the week.
    EXPECT_TRUE(tutorial().IsCompleted(131));
    EXPECT_NE(game.GetScreenName(), Screens::kHome);
}

// The continue pointer, followed once the news are read, moves the week on with the hub still up: its hints are all
// read, and the switch says so then, not only when another screen comes.
TEST_F(TutorialTest, TheHintSwitchTurnsOffWhenTheLastHintIsFollowedOnTheSameScreen) {
    ReachTheNextRaceStep();
    ASSERT_TRUE(game.Shows("On to the next race"));
    game.Click("weekMessage/stack/confirmButton");
    game.ClickTab(Screens::kRecentFeed);  // Continue would lead here first.
    while (game.GetScreenName() == Screens::kRecentFeed) game.Continue();
    ASSERT_EQ(game.GetScreenName(), Screens::kHome);
    ASSERT_TRUE(HintSwitchIsOn());

    const DateTime start = Game::Current().clock->GetDate();
    game.Click("continuePointer/placement/handButton");
    game.AnswerPopups();
    ASSERT_NE(Game::Current().clock->GetDate(), start);
    ASSERT_EQ(game.GetScreenName(), Screens::kHome);
    EXPECT_THAT(TutorialControls(), IsEmpty());
    EXPECT_FALSE(HintSwitchIsOn());
}

// The continue button is drawn in the accent, as the pointer's hand is: the hand needs a ground of its own, and it
// must not be pushed off the top of the window by the button in the top bar.
TEST_F(TutorialTest, APointersHandStandsOutWholeOnTheAccentButton) {
    ReachTheNextRaceStep();
    game.Click("weekMessage/stack/confirmButton");
    game.StepSeconds(1);

    const auto& overlay = dynamic_cast<TutorialOverlay&>(Required(Service<TutorialView>::Find()));
    const GameObject& pointer = Required(overlay.GetGameObject().FindChild("continuePointer"));
    const Rect window = overlay.GetGameObject().GetRect().GetScreenRect();
    const Rect hand = Required(pointer.FindChild("hand")).GetRect().GetScreenRect();
    EXPECT_TRUE(hand.x >= window.x && hand.y >= window.y && hand.Max().x <= window.Max().x &&
                hand.Max().y <= window.Max().y)
        << "the hand leaves the window at " << hand.x << ", " << hand.y;

    // Over the button, a hand without a ground of its own leaves its box mostly in the accent.
    const Color accent = Color::FromRgb(0xfcbf0f);
    int samples = 0, asAccent = 0;
    game.Draw();
    for (int i = 1; i < 8; ++i) {
        for (int j = 1; j < 8; ++j) {
            const Vector2 point{hand.x + hand.width * i / 8, hand.y + hand.height * j / 8};
            if (!window.Contains(point)) continue;
            const Color shown = game.ColourAt(point);
            ++samples;
            asAccent +=
                std::abs(shown.r - accent.r) + std::abs(shown.g - accent.g) + std::abs(shown.b - accent.b) < 0.2f;
        }
    }
    EXPECT_GT(asAccent, 0) << "the hand is not drawn";
    EXPECT_LT(asAccent * 2, samples) << "the hand melts into the button";
}

// The hand sits on the control's corner, mostly beside it: a press on any of it is a press on the control, and never
// on the neighbour that lies under it.
TEST_F(TutorialTest, APressOnThePointersHandBesideItsControlGoesToThatControl) {
    StartCareer();
    game.Click("confirmButton");
    game.Click("hubMessage/stack/confirmButton");
    game.StepSeconds(1);

    const auto& overlay = dynamic_cast<TutorialOverlay&>(Required(Service<TutorialView>::Find()));
    const GameObject& pointer = Required(overlay.GetGameObject().FindChild("garagePointer"));
    const Rect control = Required(pointer.FindChild("placement")).GetRect().GetScreenRect();
    const Rect hand = Required(pointer.FindChild("hand")).GetRect().GetScreenRect();
    const Vector2 besideTheControl{hand.x + hand.width * 0.75f, hand.y + hand.height * 0.5f};
    ASSERT_FALSE(control.Contains(besideTheControl));

    game.Tap(besideTheControl);
    game.Settle();
    EXPECT_EQ(game.GetScreenName(), Screens::kTeamDrivers);
    EXPECT_TRUE(tutorial().IsCompleted(102));
}

TEST_F(TutorialTest, TheGameMenuCoversTheHints) {
    StartCareer();
    game.Click("confirmButton");
    ASSERT_FALSE(TutorialControls().empty());
    game.Click("menuButton");
    EXPECT_THAT(TutorialControls(), IsEmpty());
    game.Click("hideButton");
    EXPECT_FALSE(TutorialControls().empty());
}

TEST_F(TutorialTest, ARaceHintHoldsTheClockOnlyWhileItShows) {
    game.StartCareer();
    game.StartQualifying();
    const auto& overlay = dynamic_cast<TutorialOverlay&>(Required(Service<TutorialView>::Find()));
    const RaceTutorialStepView& step =
        Required(overlay.GetGameObject().GetComponentsInChildren<RaceTutorialStepView>().front());
    const GameClock& clock = *Game::Current().clock;
    EXPECT_TRUE(game.Shows("Qualifying"));
    EXPECT_TRUE(step.HoldsPause());

    // However it is hidden, a hint that held the race lets it go.
    game.Open(Screens::kRaceStandings);
    EXPECT_FALSE(step.HoldsPause());
    EXPECT_FALSE(clock.IsPausedBy(PauseReason::Popup)) << "a hint that was left behind still holds the race";
    game.Open(Screens::kRace);
    EXPECT_TRUE(step.HoldsPause());
    EXPECT_TRUE(clock.IsPausedBy(PauseReason::Popup));
    tutorial().ShowIndexedStep(0);
    EXPECT_FALSE(step.HoldsPause());
    EXPECT_FALSE(clock.IsPausedBy(PauseReason::Popup));
    tutorial().HideIndexedStep(0);
    EXPECT_TRUE(step.HoldsPause());

    game.Click("qualifyingIntro/stack/confirmButton");
    EXPECT_FALSE(step.HoldsPause());
    EXPECT_FALSE(clock.IsPausedBy(PauseReason::Popup));
    EXPECT_TRUE(tutorial().IsCompleted(150));
}

// The start waits for the race's hint, though the lights are set going after the hint is up, and the next hint
// stands clear of the lights.
TEST_F(TutorialTest, TheRaceHintHoldsTheStartUntilItIsRead) {
    game.StartCareer();
    game.StartQualifying();
    game.Click("qualifyingIntro/stack/confirmButton");
    game.FinishSession();
    GameStateManager::Current().ContinueCurrentState();
    game.AnswerPopups();
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionPrepare; }, "the grid");
    for (const auto& car : RaceSession::Current().cars) {
        if (car->IsPlayerCar()) PlayerPitWall::PrepareForStart(*car);
    }
    game.Open(Screens::kRace);
    game.AnswerPopups();
    ASSERT_TRUE(game.Shows("Lights out soon"));
    game.StepSeconds(10);
    EXPECT_EQ(GameStateManager::CurrentId(), GameStateId::SessionStart) << "the lights went out under the hint";
    EXPECT_TRUE(Game::Current().clock->IsPausedBy(PauseReason::Popup));

    game.Click("raceIntro/stack/confirmButton");
    // The hint on stops comes up while the lights run, and leaves them in sight.
    const auto& overlay = dynamic_cast<TutorialOverlay&>(Required(Service<TutorialView>::Find()));
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    ASSERT_TRUE(game.Shows("Pit stops"));
    EXPECT_FALSE(Required(overlay.GetGameObject().FindChild("raceMessage"))
                     .GetRect()
                     .GetScreenRect()
                     .Overlaps(Required(screen.FindChild("startWidget")).GetRect().GetScreenRect()));
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionRun; }, "the start");
    EXPECT_FALSE(Game::Current().clock->IsPaused());
}

TEST_F(TutorialTest, TheChassisPopupIsExplainedAboveItselfUntilItCloses) {
    game.StartCareer();
    game.Open(Screens::kTeamDrivers);
    game.Click("car0/detailButton");
    EXPECT_TRUE(game.Shows("Chassis stats"));
    ASSERT_EQ(TutorialControls().size(), 1u);
    EXPECT_THAT(TutorialControls().front().path, testing::HasSubstr("carDetailMessage"));
    game.SavePicture(testing::TempDir() + "tutorial-chassis.png");

    game.Click("closeButton");
    game.StepSeconds(0.5f);
    EXPECT_FALSE(game.Shows("Chassis stats"));
    EXPECT_TRUE(game.Shows("Your cars")) << "the screen's own hints come back";
    EXPECT_FALSE(tutorial().IsCompleted(200));
}

// The chassis popup grows with the longer descriptions of some languages, and its hint stays clear of the advantages
// that it speaks of and of the way out.
TEST(TutorialLayoutTest, TheChassisHintLeavesThePopupsAdvantagesAndItsCloseButtonInSight) {
    for (const Language language : {Language::Italian, Language::Russian}) {
        GameDriver game{{.language = language, .tutorial = true}};
        game.StartCareer();
        game.Open(Screens::kTeamDrivers);
        game.Click("car0/detailButton");
        game.StepSeconds(0.5f);
        const auto& overlay = dynamic_cast<TutorialOverlay&>(Required(Service<TutorialView>::Find()));
        const Rect hint = Required(overlay.GetGameObject().FindChild("carDetailMessage")).GetRect().GetScreenRect();
        const GameObject& popup = PopupLayer::GetPopup<CarDetailPopup>().GetGameObject();
        for (const char* covered : {"statTotals", "closeButton"}) {
            EXPECT_FALSE(hint.Overlaps(Required(popup.FindChild(covered)).GetRect().GetScreenRect()))
                << GetLanguageName(language) << ": " << covered;
        }
        EXPECT_THAT(game.log.errors, IsEmpty());
    }
}

}  // namespace
}  // namespace undercut
