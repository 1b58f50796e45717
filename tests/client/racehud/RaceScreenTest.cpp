#include "client/app/App.h"
#include "client/audio/AudioManager.h"
#include "client/scene/SceneView.h"
#include "client/scene/camera/RaceCameraDirector.h"
#include "client/screens/management/feed/LinkedTextHandler.h"
#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/hud/FastestLapPopup.h"
#include "client/screens/race/hud/LapTimesPanel.h"
#include "client/screens/race/hud/RaceMessageBanner.h"
#include "client/screens/race/hud/SessionHeader.h"
#include "client/screens/race/messages/RaceDayWidget.h"
#include "client/screens/race/order/CarStatus.h"
#include "client/screens/race/order/CarStatusPanel.h"
#include "client/screens/race/order/GapText.h"
#include "client/screens/race/order/StandingsPanel.h"
#include "client/screens/race/overlay/OverlayMarkers.h"
#include "client/screens/race/rows/RaceInfoPopup.h"
#include "client/screens/race/rows/RadioMessageIcons.h"
#include "client/services/NativeDialogs.h"
#include "client/ui/UiPalette.h"
#include "client/ui/components/DebugButtonPanel.h"
#include "client/ui/hud/GameMenuPanel.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/popups/PopupLayer.h"
#include "client/ui/text/LocalisedText.h"
#include "client/widgets/race/WeatherIcon.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "model/car/Car.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/control/RaceControlPenalty.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/messages/KeyedContentTable.h"
#include "model/race/messages/RaceMessageList.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionOrder.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/timing/TimingPoint.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/weather/SessionWeather.h"
#include "model/text/TextArgs.h"
#include "support/game/GameTest.h"
#include "support/game/PitWallActions.h"
#include "support/model/PlayerPitWall.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "text/TextUtility.h"
#include "text/TimeFormatting.h"

namespace undercut {

namespace {

using PitWallActions::GetCar;

class RaceScreenTest : public GameTest {
protected:
    void SetUp() override { game.StartSingleEvent(); }

    static GameClock& Clock() { return *Game::Current().clock; }
    static RaceSession& Session() { return RaceSession::Current(); }
    static float RaceTime() { return GetCar(0).lapTiming->sessionTime; }

    /// The race under way, without the wait for a whole qualifying session.
    void StartRace() {
        Session().timeLeft = 1;
        game.SkipToRace();
        game.FastForward(15);
    }

    /// The live timing opened over the race, which the player holds; its lines, in the running order.
    std::vector<StandingsPanel*> OpenLiveTiming() {
        Clock().Pause(PauseReason::Player);
        game.Open(Screens::kRaceStandings);
        return UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<StandingsPanel>();
    }

    static std::string GetLineText(const StandingsPanel& line, std::string_view name) {
        return Required(Required(line.GetGameObject().FindChild(name)).GetComponent<Label>()).GetText();
    }

    /// The race under way and paused by the player, and the row of the player's first car.
    const GameObject& StartRaceAndHoldIt() {
        StartRace();
        Clock().Pause(PauseReason::Player);
        return CarRow(0);
    }

    /// In qualifying, the player's first car on a timed lap, followed by the camera, with the clock paused.
    DriverCar& FollowOnATimedLap() {
        DriverCar& car = GetCar(0);
        PitWallActions::SendOut(game, 0);
        game.WaitFor([&] { return car.lapTiming->started && car.lapTiming->IsLapTimed(); }, "a timed lap", 120);
        Clock().Pause(PauseReason::Player);
        App::get_Instance().sceneView->FocusObject(car, false);
        return car;
    }

    /// From the end of qualifying by way of the grid, as far as the lights.
    void GoToTheLights() {
        Session().timeLeft = 1;
        game.FinishSession();
        GameStateManager::Current().ContinueCurrentState();
        game.AnswerPopups();
        game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionPrepare; }, "the grid");
        for (const auto& car : Session().cars) {
            if (car->IsPlayerCar()) PlayerPitWall::PrepareForStart(*car);
        }
        game.Open(Screens::kRace);
        game.AnswerPopups();
        game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionStart; }, "the lights");
    }

    static void Call(int seat, std::string text) {
        Session().messageBoard.QueueForCar({std::move(text), &GetCar(seat), RacePopupStyle::Plain, RadioIcon::Tyres});
    }

    /// The row at the bottom of the race screen of the player's car in that seat.
    static const GameObject& CarRow(int seat) {
        return Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild(
            seat == 0 ? "firstRow" : "secondRow"));
    }
    /// The note under one of a car row's gauges.
    static GameObject& NoteUnder(const GameObject& row, std::string_view gauge) {
        return Required(Required(row.FindChild(gauge)).FindChild("note"));
    }

    /// The stretch across the screen that a label's text covers, in screen points; more than its box when cut short.
    static std::pair<float, float> InkOf(GameObject& text) {
        constexpr int kAlignRight = 2;  // The scene's flags for right-aligned and centred text.
        constexpr int kAlignCentre = 4;
        const Rect rect = text.GetRect().GetScreenRect();
        const float ink = Required(text.GetComponent<Label>()).GetPreferredSize().x * rect.width /
                          text.GetProperty("width").ToFloat();
        const int alignment = text.GetProperty("horizontalAlignment").ToInt();
        const float from = alignment == kAlignRight    ? rect.x + rect.width - ink
                           : alignment == kAlignCentre ? rect.x + (rect.width - ink) / 2
                                                       : rect.x;
        return {from, from + ink};
    }

    /// Whether the first car is on a flying lap whose first sector is timed and whose second is not yet.
    static bool IsInTheSecondSector() {
        const LapTimeRecord& lap = *GetCar(0).lapTiming->currentLap;
        return !lap.isOutLap && !lap.isInLap && lap.splits[0] != 0 && lap.splits[1] == 0;
    }
    /// Runs on until the first car is in its flying lap's second sector, and then as long as a screen takes to refresh.
    void RunIntoTheSecondSector(float refreshSeconds) {
        while (!IsInTheSecondSector()) game.FastForward(1);
        game.StepSeconds(refreshSeconds);
        ASSERT_TRUE(IsInTheSecondSector());
    }

    bool CanPress(std::string_view name) const {
        return std::ranges::any_of(game.Controls(),
                                   [&](const UiControl& control) { return control.path.ends_with(name); });
    }
};

TEST_F(RaceScreenTest, ALinkedNameTurnsTheCameraAndATeamLinkKeepsTheRace) {
    ASSERT_EQ(game.GetScreenName(), Screens::kRace);
    DriverCar& rival = *Game::Current().raceCars->GetCars().back();
    LinkedTextHandler::HandleLink("team=" + rival.driver->GetTeam()->uniqueId.ToString());
    game.Step();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    LinkedTextHandler::HandleLink("person=" + rival.driver->uniqueId.ToString());
    game.Step();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_EQ(App::get_Instance().sceneView->GetFocusCar(), &rival);
}

TEST_F(RaceScreenTest, ShowsTheStartLightsOnlyBeforeTheStartAndThePauseFromTheNextFrame) {
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const GameObject& lights = *screen.FindChild("startWidget");
    const GameObject& paused = *screen.FindChild("pausedIndicator");
    EXPECT_FALSE(lights.IsActiveSelf());
    Clock().Pause(PauseReason::Player);
    game.Step();
    EXPECT_TRUE(paused.IsActiveSelf());
    Clock().Resume(PauseReason::Player);
    game.Step();
    EXPECT_FALSE(paused.IsActiveSelf());

    GoToTheLights();
    const GameObject& shownLights =
        *UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("startWidget");
    EXPECT_TRUE(shownLights.IsActiveSelf());
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionRun; }, "the start");
    game.Step();
    EXPECT_FALSE(shownLights.IsActiveSelf());
}

// The camera of the fastest speed is chosen when the speed is, which on the grid is before the session can move it.
TEST_F(RaceScreenTest, TheFastestSpeedChosenOnTheGridBringsItsCameraAtTheStart) {
    GoToTheLights();
    Clock().SetSpeed(GameClock::kFastestSpeedIndex);
    game.WaitFor([] { return GameStateManager::CurrentId() == GameStateId::SessionRun; }, "the start");
    game.Step();
    EXPECT_EQ(App::get_Instance().sceneView->GetDirector().GetMode(), CameraMode::Overview);
}

// A drag that begins on a panel, such as a scroll of the running order, belongs to the panel until it is let go.
TEST_F(RaceScreenTest, OnlyADragThatBeginsOverTheTrackTurnsTheCamera) {
    game.PressKey(Key::Space);  // So that the camera moves only when it is turned.
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const Rect runningOrder =
        Required(screen.GetComponentInChildren<CarStatusList>()).GetGameObject().GetRect().GetScreenRect();
    const Vector2 onPanel{runningOrder.x + runningOrder.width / 2, runningOrder.y + runningOrder.height / 2};
    const Vector2 onTrack = onPanel + Vector2(runningOrder.width, 0);
    ASSERT_TRUE(Backend::Find()->IsOverUi(onPanel));
    ASSERT_FALSE(Backend::Find()->IsOverUi(onTrack));
    const Transform& camera = App::get_Instance().sceneView->GetCamera().GetTransform();

    const Vector3 before = camera.GetPosition();
    game.Drag(onPanel, onTrack + Vector2(300, 0), 16);
    game.StepSeconds(2);
    EXPECT_LT(Vector3::Distance(camera.GetPosition(), before), 0.01f) << "A drag off the running order turned it";

    game.Drag(onTrack, onTrack + Vector2(300, 0), 16);
    game.StepSeconds(2);
    EXPECT_GT(Vector3::Distance(camera.GetPosition(), before), 10);
}

TEST_F(RaceScreenTest, SendsACarOutCallsItOffAndCallsItIn) {
    DriverCar& car = GetCar(1);
    EXPECT_TRUE(game.Shows("Send it out"));
    game.Click("pauseButton");
    game.Click("secondRow/controlButtons/controlButton");
    EXPECT_EQ(RaceControlPanel::get_SelectedCar(), &car);
    PitWallActions::Confirm(game);
    ASSERT_TRUE(car.pitState->IsStopUnderWay());

    game.Click("cancelStopButton");
    game.Click("pauseButton");
    game.StepSeconds(5);
    EXPECT_TRUE(car.sessionStateMachine->IsState(CarSessionStateId::Idle));

    PitWallActions::SendOut(game, 1);
    game.WaitFor([&] { return game.Shows("Out-lap") && CanPress("secondRow/controlButtons/controlButton"); },
                 "the track");
    game.Click("secondRow/controlButtons/controlButton");
    EXPECT_EQ(car.runState->GetStatus(), RunStatus::CalledIn);
}

TEST_F(RaceScreenTest, CyclesTheSpeedAndOnlyResumesWhilePaused) {
    for (const int expected : {1, 2, 0}) {
        game.Click("speedButton");
        EXPECT_EQ(Clock().GetSpeedIndex(), expected);
    }
    game.Click("pauseButton");
    EXPECT_TRUE(game.Shows("Paused"));

    game.Click("standingsButton");
    game.Continue();
    EXPECT_TRUE(Clock().IsPaused());

    game.Click("speedButton");
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_EQ(Clock().GetSpeedIndex(), 0);
}

TEST_F(RaceScreenTest, TheTrackFallsSilentWhileTheRaceIsHeldAndItsEnginesComeBackAfter) {
    const AudioManager& audio = AudioManager::get_Instance();
    StartRace();
    game.WaitFor([&audio] { return audio.trackCarCue->IsPlaying(); }, "a car going by");
    ASSERT_TRUE(audio.buttonCue->IsPlaying());
    game.Click("pauseButton");
    EXPECT_FALSE(audio.buttonCue->IsPlaying()) << "the engines";
    EXPECT_FALSE(audio.trackCarCue->IsPlaying()) << "the car going by";
    game.Click("pauseButton");
    EXPECT_TRUE(audio.buttonCue->IsPlaying());
}

TEST_F(RaceScreenTest, SpaceAndTheNumberKeysWorkTheClockButNotUnderTheMenu) {
    game.PressKey(Key::Space);
    EXPECT_TRUE(Clock().IsPausedBy(PauseReason::Player));
    game.PressKey(Key::Digit3);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_EQ(Clock().GetSpeedIndex(), 2);
    game.PressKey(Key::Digit1);
    EXPECT_EQ(Clock().GetSpeedIndex(), 0);

    game.PressKey(Key::Escape);  // No popup and no way back: the game menu opens, and holds the race.
    ASSERT_TRUE(game.Shows("Resume"));
    EXPECT_TRUE(Clock().IsPaused());
    game.PressKey(Key::Space);
    EXPECT_TRUE(Clock().IsPaused()) << "Space ran the race under the menu";
    game.PressKey(Key::Escape);
    EXPECT_FALSE(game.Shows("Resume"));
    EXPECT_FALSE(Clock().IsPaused());

    NativeDialogs::ShowDialog("Sure?", "Sure?", "Yes", "No", {});
    game.PressKey(Key::Space);
    game.PressKey(Key::Digit2);
    EXPECT_FALSE(Clock().IsPaused()) << "Space paused the race under an alert";
    EXPECT_EQ(Clock().GetSpeedIndex(), 0);
    game.DeclineSystemDialog();
}

TEST_F(RaceScreenTest, TheDeveloperPanelsPlainHudLeavesTheTrackInView) {
    ASSERT_TRUE(RaceSession::Current().IsTrackVisible());
    game.PressKey(Key::F9);
    game.Click("Plain HUD");
    ASSERT_EQ(game.GetScreenName(), Screens::kPlainHud);
    EXPECT_TRUE(RaceSession::Current().IsTrackVisible());
    game.Back();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
}

TEST_F(RaceScreenTest, TheDeveloperPanelStandsAsideForTheGameMenu) {
    // At the track the menu opens at the top right, where the panel is.
    game.PressKey(Key::F9);
    ASSERT_TRUE(game.Shows("Plain HUD"));
    game.Click("menuButton");
    EXPECT_FALSE(game.Shows("Plain HUD")) << "the panel is drawn over the menu's entries";
    game.Click("hideButton");
    EXPECT_TRUE(game.Shows("Plain HUD")) << "the panel comes back with the menu closed";
}

TEST_F(RaceScreenTest, TheDeveloperPanelLeavesTheViewButtonsFreeAndClosesByItsOwnButton) {
    game.PressKey(Key::F9);
    ASSERT_TRUE(game.Shows("Plain HUD"));
    const Rect sheet =
        Required(World::FindOfType<DebugButtonPanel>()->GetGameObject().FindChild("sheet")).GetRect().GetScreenRect();
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    for (const char* name : {"standingsButton", "tyresButton", "weatherButton", "circuitButton"}) {
        const Rect button = Required(screen.FindChild(name)).GetRect().GetScreenRect();
        EXPECT_TRUE(sheet.x + sheet.width <= button.x || button.y + button.height <= sheet.y) << name;
    }
    game.Click("closeButton");
    EXPECT_FALSE(game.Shows("Plain HUD"));
}

TEST_F(RaceScreenTest, KeysTypedIntoTheDeveloperConsoleLeaveTheClockAlone) {
    game.PressKey(Key::BackQuote);
    for (const Key key : {Key::Space, Key::Digit3}) game.PressKey(key);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_EQ(Clock().GetSpeedIndex(), 0);
    game.PressKey(Key::BackQuote);
    game.PressKey(Key::Space);
    EXPECT_TRUE(Clock().IsPausedBy(PauseReason::Player));
}

TEST_F(RaceScreenTest, TheForecastAndTheCircuitHoldTheRaceUntilThePlayerIsBack) {
    StartRace();
    const struct {
        const char* button;
        std::string_view screen;
    } views[] = {{"weatherButton", Screens::kWeatherForecast},
                 {"forecastButton", Screens::kWeatherForecast},
                 {"circuitButton", Screens::kEventInfo}};
    for (const auto& [button, screen] : views) {
        for (const bool wasPaused : {false, true}) {
            SCOPED_TRACE(testing::Message() << button << (wasPaused ? ", paused before" : ""));
            if (wasPaused) game.Click("pauseButton");
            game.Click(button);
            EXPECT_EQ(game.GetScreenName(), screen);
            const float shownAt = RaceTime();
            game.StepSeconds(2);
            EXPECT_EQ(RaceTime(), shownAt);

            wasPaused ? game.Continue() : game.Back();  // Both lead back to the track.
            EXPECT_EQ(game.GetScreenName(), Screens::kRace);
            EXPECT_EQ(Clock().IsPausedBy(PauseReason::Player), wasPaused);
            game.StepSeconds(2);
            EXPECT_EQ(RaceTime() > shownAt, !wasPaused);
            if (wasPaused) game.Click("pauseButton");
        }
    }
}

TEST_F(RaceScreenTest, GivesInstructionsWhileTheGameWaits) {
    GetCar(0).timeCosts->fuel.modeLocked = true;
    game.Click("firstRow/instructions/buttons/styleButton");
    game.StepSeconds(1);
    EXPECT_TRUE(Clock().IsPaused());
    EXPECT_FALSE(CanPress("lean"));
    game.Click("attack");
    EXPECT_EQ(GetCar(0).timeCosts->GetDrivingStyleMode(), DrivingStyle::Attack);

    // Straight from one car's panel to the other's.
    game.Click("secondRow/instructions/buttons/engineButton");
    game.StepSeconds(1);
    EXPECT_TRUE(Clock().IsPaused());
    game.Click("lean");
    EXPECT_EQ(GetCar(1).timeCosts->fuel.mode, FuelMode::Low);
    EXPECT_EQ(GetCar(0).timeCosts->fuel.mode, FuelMode::Medium);

    game.Tap({500, 450});
    game.StepSeconds(0.2f);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_TRUE(game.Shows("Lean"));
}

// The qualifying lap puts every car on the ordinary attack and high mode, also one whose unlocked forms have taken
// their places: the car's panel shows what the car runs beside the unlocked choice, and keeps it while it is open.
TEST_F(RaceScreenTest, ACarsPanelShowsTheOrdinaryChoiceThatTheCarRunsBesideItsUnlockedForm) {
    PitWallActions::GetUnlockedCarOnOrdinaryModes(0);
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        SCOPED_TRACE(GetLanguageName(language));
        game.Click("firstRow/instructions/buttons/styleButton");
        game.StepSeconds(0.5f);
        EXPECT_TRUE(game.IsToggleOn("attack"));
        EXPECT_TRUE(game.IsToggleOn("overtake"));
        EXPECT_THAT(game.ClippedTexts("firstRow/instructions/panel"), testing::IsEmpty());
        if (language != kSupportedLanguages.back()) game.PressKey(Key::Escape);
    }
    Localisation::SetLanguage(Language::English);
    game.Click("neutral");
    game.StepSeconds(0.5f);
    EXPECT_TRUE(CanPress("attack")) << "nothing is taken away while the panel is open";
    EXPECT_TRUE(CanPress("superAttack"));

    game.PressKey(Key::Escape);
    game.Click("firstRow/instructions/buttons/styleButton");
    game.StepSeconds(0.5f);
    EXPECT_FALSE(CanPress("attack")) << "once the car has left it, the unlocked form stands in its place";
    EXPECT_TRUE(game.IsToggleOn("overtake"));
}

// The car's panel tells the engine modes apart by what they do to the fuel, as the pit wall does: the standard mode
// saves a little, as the fuel gauge beside it shows, rather than being balanced as the neutral style is.
TEST_F(RaceScreenTest, TheCarsPanelSaysWhatEachEngineModeDoesToTheFuelInEveryLanguage) {
    FuelTimeCost& fuel = GetCar(0).timeCosts->fuel;
    fuel.SetMode(FuelMode::Medium);
    ASSERT_LT(fuel.GetEffectiveBurnRate(), 1);
    constexpr std::array keys{"Race.Orders.SavesFuel", "Race.Orders.SavesSomeFuel", "Race.Orders.BurnsFuel"};
    ForEachTextInEveryLanguage(keys, [&](const char* key) {
        game.Click("firstRow/instructions/buttons/engineButton");
        game.StepSeconds(0.5f);
        EXPECT_TRUE(game.Shows(Localisation::GetText(key)));
        EXPECT_THAT(game.ClippedTexts("firstRow/instructions/panel"), testing::IsEmpty());
        game.PressKey(Key::Escape);
        game.StepSeconds(0.5f);
    });
}

// Early in a short race the saving mode can leave twenty laps of fuel to spare, a figure of two whole digits.
TEST_F(RaceScreenTest, TheFuelGaugeShowsAMarginOfTenLapsOrMoreWhole) {
    StartRaceAndHoldIt();
    FuelTimeCost& fuel = GetCar(0).timeCosts->fuel;
    ASSERT_FALSE(fuel.refuellingAllowed);
    fuel.SetMode(FuelMode::Low);
    fuel.SetFuelForLaps(Session().totalLaps);
    Session().totalLaps = 12;
    game.Step();
    ASSERT_GE(fuel.GetLapMargin(fuel.GetEffectiveBurnRate()), 10);
    EXPECT_THAT(game.ClippedTexts("firstRow/fuelGauge"), testing::IsEmpty());
}

TEST_F(RaceScreenTest, EscapeClosesACarsPanelAsATapBesideItWouldBeforeItOpensTheMenu) {
    constexpr const char* kMenuEntry = "Main menu";
    game.Click("firstRow/instructions/buttons/styleButton");
    ASSERT_TRUE(game.Shows("Slower, saves tyres"));
    game.PressKey(Key::Escape);
    EXPECT_FALSE(game.Shows("Slower, saves tyres"));
    EXPECT_FALSE(game.Shows(kMenuEntry));
    EXPECT_FALSE(Clock().IsPaused());

    game.PressKey(Key::Escape);
    EXPECT_TRUE(game.Shows(kMenuEntry)) << "with nothing left open, the menu";
    game.PressKey(Key::Escape);
}

TEST_F(RaceScreenTest, ACarsPanelHandsBackThePauseItFoundHoweverItCloses) {
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {{"its button", [&] { game.Click("firstRow/instructions/panel/stack/doneButton"); }},
                {"Escape", [&] { game.PressKey(Key::Escape); }},
                {"a tap beside it", [&] {
                     game.Tap({500, 450});
                 }}};
    for (const auto& [way, close] : ways) {
        for (const bool wasPaused : {false, true}) {
            SCOPED_TRACE(testing::Message() << way << (wasPaused ? ", paused before" : ""));
            if (wasPaused) game.Click("pauseButton");
            game.Click("firstRow/instructions/buttons/engineButton");
            game.StepSeconds(0.5f);
            ASSERT_TRUE(game.Shows("Slower, saves fuel"));
            EXPECT_TRUE(Clock().IsPausedBy(PauseReason::Player));
            // Its button says what it does: it sets the race going only when the panel was what held it.
            const std::vector<UiControl> controls = game.Controls();
            const auto done = std::ranges::find_if(
                controls, [](const UiControl& control) { return control.path.ends_with("/doneButton"); });
            ASSERT_NE(done, controls.end());
            EXPECT_EQ(done->label, wasPaused ? "Close" : "Resume");

            close();
            game.StepSeconds(0.5f);
            EXPECT_FALSE(game.Shows("Slower, saves fuel"));
            EXPECT_EQ(Clock().IsPausedBy(PauseReason::Player), wasPaused);
            if (wasPaused) game.Click("pauseButton");
        }
    }
}

// While the panel is open its two buttons rest, whichever of them opened it, and closing it sets the race going and
// lets them be pressed again.
TEST_F(RaceScreenTest, ACarsPanelRestsItsButtonsWhileOpenAndStillSetsTheRaceGoingWhenItCloses) {
    const std::string buttons = "firstRow/instructions/buttons/";
    for (const char* opener : {"engineButton", "styleButton"}) {
        SCOPED_TRACE(opener);
        game.Click(buttons + opener);
        game.StepSeconds(0.5f);
        ASSERT_TRUE(game.Shows("Slower, saves fuel"));
        EXPECT_TRUE(game.Shows("Resume"));
        EXPECT_FALSE(CanPress(buttons + "styleButton"));
        EXPECT_FALSE(CanPress(buttons + "engineButton"));
        game.Tap({500, 450});
        game.StepSeconds(0.5f);
        EXPECT_FALSE(game.Shows("Slower, saves fuel"));
        EXPECT_FALSE(Clock().IsPaused());
        EXPECT_TRUE(CanPress(buttons + "styleButton"));
        EXPECT_TRUE(CanPress(buttons + "engineButton"));
    }
}

TEST_F(RaceScreenTest, TheGameMenuOpenedOverACarsPanelHoldsTheRace) {
    game.Click("firstRow/instructions/buttons/engineButton");
    game.StepSeconds(0.5f);
    game.Click("menuButton");
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Shows("Main menu"));
    EXPECT_FALSE(game.Shows("Slower, saves fuel"));
    EXPECT_TRUE(Clock().IsPaused()) << "the race ran under the menu";
    game.Click("hideButton");
    EXPECT_FALSE(Clock().IsPaused());
}

// A row's popups rise over the track: the running order and the row they came from stay in sight beside them.
TEST_F(RaceScreenTest, ARowsPopupsLeaveTheRunningOrderAndTheirRowInSight) {
    StartRace();
    Session().messageBoard.Clear();
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        game.ResizeWindow(width, height);
        Call(0, "Grip is going");
        game.StepSeconds(3);
        const Rect runningOrder =
            Required(screen.GetComponentInChildren<CarStatusList>()).GetGameObject().GetRect().GetScreenRect();
        const Rect row = Required(screen.FindChild("firstRow")).GetRect().GetScreenRect();
        for (const std::string popup : {"radio", "instructions"}) {
            game.Click(popup == "radio" ? "firstRow/radio/radioButton" : "firstRow/instructions/buttons/styleButton");
            GameObject& panel = Required(Required(CarRow(0).FindChild(popup)).FindChild("panel"));
            ASSERT_TRUE(panel.IsActiveSelf()) << popup;
            const Rect rect = panel.GetRect().GetScreenRect();
            EXPECT_FALSE(overlap(rect, runningOrder)) << popup << " at " << width << "x" << height;
            EXPECT_FALSE(overlap(rect, row)) << popup << " at " << width << "x" << height;
            Required(panel.GetComponentInParents<RaceInfoPopup>()).Dismiss();
        }
    }
}

// The stewards' button stands between the running order and the radio's button, in every shape of window that the
// canvas takes.
TEST_F(RaceScreenTest, AStewardsNoticeBesideACallKeepsClearOfItAndOfTheRunningOrder) {
    StartRace();
    Session().messageBoard.Clear();
    GetCar(0).raceControlRecords->Add({});
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto shownRect = [](std::string_view popup, std::string_view name) {
        GameObject& button = Required(Required(CarRow(0).FindChild(popup)).FindChild(name));
        EXPECT_TRUE(button.IsActiveInHierarchy()) << name;
        return button.GetRect().GetScreenRect();
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        game.ResizeWindow(width, height);
        Call(0, "Grip is going");
        game.StepSeconds(3);
        const Rect notice = shownRect("stewards", "stewardsButton");
        const Rect call = shownRect("radio", "radioButton");
        const Rect runningOrder =
            Required(screen.GetComponentInChildren<CarStatusList>()).GetGameObject().GetRect().GetScreenRect();
        EXPECT_LE(notice.x + notice.width, call.x) << "the notice's button runs under the call's";
        const bool besideTheOrder = notice.x >= runningOrder.x + runningOrder.width;
        const bool belowTheOrder = notice.y + notice.height <= runningOrder.y;  // Screen points have y up.
        EXPECT_TRUE(besideTheOrder || belowTheOrder) << "the notice's button lies over the running order";
        Session().messageBoard.Clear();
    }
}

// The stewards' button names the notice whole: an investigation, and the longest of its outcomes.
TEST_F(RaceScreenTest, TheStewardsNoticesFitTheirButtonInEveryLanguage) {
    StartRace();
    DriverCar& car = GetCar(0);
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        car.raceControlRecords->Add({});  // No further action.
        for (const bool decided : {false, true}) {
            if (decided) game.FastForward(41);  // Past the 40 seconds of the investigation.
            SCOPED_TRACE(fmt::format("{}, {}", GetLanguageName(language), decided ? "cleared" : "investigated"));
            game.Step();
            EXPECT_TRUE(Required(CarRow(0).FindChild("stewardsButton")).IsActiveInHierarchy());
            EXPECT_THAT(game.ClippedTexts("firstRow/stewards/stewardsButton"), testing::IsEmpty());
        }
        game.WaitFor([&] { return !car.raceControlRecords->HasEntries(); }, "the notice to close", 60);
    }
    Localisation::SetLanguage(Language::English);
}

// On the radio a name as long as the name field takes gives way, while the call's title and what the car is doing
// stay whole beside it, and a name of a usual length stays whole too, in every language.
TEST_F(RaceScreenTest, TheRadioKeepsItsCaptionsAndAUsualNameWhole) {
    const struct {
        const char* first;
        const char* last;
        bool mayBeCut;
    } names[] = {{"Maximilian", "Montgomery-Wetherbournes", true}, {"Iker", "Montalbán", false}};
    constexpr std::array keys{"Race.Row.Pitting"};
    for (const auto& [first, last, mayBeCut] : names) {
        SCOPED_TRACE(last);
        game.StartSingleEvent();
        StartRace();
        Session().messageBoard.Clear();
        GetCar(0).driver->SetName(first, last);
        GetCar(0).runState->CallIn();  // The longest of what the car can be doing.
        ForEachTextInEveryLanguage(keys, [&](const char* key) {
            Call(0, "Grip is going");
            game.StepSeconds(3);
            game.Click("firstRow/radio/radioButton");
            EXPECT_TRUE(game.Shows(Localisation::GetText(key)));
            const std::vector<std::string> cut = game.ClippedTexts("firstRow/radio/panel");
            if (mayBeCut) {
                EXPECT_THAT(cut, testing::Each(testing::HasSubstr("speakerText")));
            } else {
                EXPECT_THAT(cut, testing::IsEmpty());
            }
            GameObject& panel = Required(Required(CarRow(0).FindChild("radio")).FindChild("panel"));
            Required(panel.GetComponentInParents<RaceInfoPopup>()).Dismiss();
        });
    }
}

TEST_F(RaceScreenTest, GivesEachRadioCallItsOwnMinute) {
    Session().messageBoard.Clear();
    for (const char* text : {"First", "Second", "Third"}) Call(0, text);
    game.StepSeconds(RadioMessageIcons::kUnopenedSeconds + 5);
    EXPECT_EQ(Session().messageBoard.GetCountForCar(GetCar(0)), 2);

    const auto countNames = [&] { return std::ranges::count(game.VisibleTexts(), GetCar(0).driver->lastName); };
    const auto namesBefore = countNames();
    game.Click("radioButton");
    EXPECT_TRUE(game.Shows("Second"));
    EXPECT_GT(countNames(), namesBefore) << "the call says who is on the radio";
    game.Click("sendOut");
    game.Click("replyButton");
    EXPECT_EQ(game.GetScreenName(), Screens::kRaceControl);
}

TEST_F(RaceScreenTest, InterruptsForOneCallAtATime) {
    for (const int seat : {1, 0})
        Session().messageBoard.QueueGeneral(RaceMessage::Create(GetCar(seat), RadioCategory::FirstRun));
    game.StepSeconds(0.5f);
    EXPECT_TRUE(Clock().IsPausedBy(PauseReason::Popup));
    EXPECT_EQ(Session().messageBoard.GetGeneralCount(), 0);

    game.Click("actButton");
    EXPECT_EQ(game.GetScreenName(), Screens::kRaceControl);
    EXPECT_EQ(RaceControlPanel::get_SelectedCar(), &GetCar(1));
    PitWallActions::Confirm(game);
    EXPECT_FALSE(Clock().IsPaused());
}

// Escape carries on past a driver's call, as its first button does; Return leaves the choice to a click.
TEST_F(RaceScreenTest, EscapeCarriesOnPastACallAndReturnWaitsForAChoice) {
    StartRace();
    Session().messageBoard.QueueGeneral(RaceMessage::Create(GetCar(0), RadioCategory::FirstRun));
    game.StepSeconds(0.5f);
    ASSERT_TRUE(game.Shows("Carry on"));
    game.PressKey(Key::Return);
    game.Settle();
    EXPECT_TRUE(game.Shows("Carry on"));
    game.PressKey(Key::Escape);
    game.Settle();
    EXPECT_FALSE(game.Shows("Carry on"));
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_FALSE(Clock().IsPaused());
    EXPECT_FALSE(GameMenuPanel::IsOpen());
}

// A call about a car that is already in its stop, as when the safety car comes out while it is in the box, offers
// no stop to plan: the car's row offers none either until the car is back on the track.
TEST_F(RaceScreenTest, ACallOffersAStopOnlyToACarThatCanStillBeCalledIn) {
    StartRace();
    DriverCar& car = GetCar(0);
    const auto call = [&] {
        Session().messageBoard.QueueGeneral(
            RaceMessage::Create(car, RadioCategory::SafetyCar, RadioIcon::General, RacePopupStyle::Neutralisation));
        game.StepSeconds(0.5f);
        EXPECT_TRUE(game.Shows("Carry on"));
    };
    call();
    EXPECT_TRUE(CanPress("actButton")) << "on the track";
    game.Click("okButton");

    PitWallActions::CallStop(game, 0);
    while (!car.pitState->IsStopUnderWay()) game.FastForward(0.5f);
    call();
    EXPECT_FALSE(CanPress("actButton")) << "in the box";
    game.Click("okButton");
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
}

// A call in a timed session gives no laps to go; in a race the lap under way is among them.
TEST_F(RaceScreenTest, ACallGivesLapsToGoOnlyInARace) {
    const auto call = [&] {
        Session().messageBoard.QueueGeneral(RaceMessage::Create(GetCar(0), RadioCategory::SafetyCar, RadioIcon::General,
                                                                RacePopupStyle::Neutralisation));
        game.StepSeconds(0.5f);
        return &Required(PopupLayer::GetPopup<RaceDayWidget>().GetGameObject().FindChild("lapsLeft"));
    };
    EXPECT_FALSE(call()->IsActiveInHierarchy()) << "qualifying";
    game.Click("okButton");

    StartRace();
    const GameObject& lapsLeft = *call();
    ASSERT_EQ(Session().currentLap, 1);
    EXPECT_TRUE(lapsLeft.IsActiveInHierarchy());
    EXPECT_EQ(Required(Required(lapsLeft.FindChild("value")).GetComponent<Label>()).GetText(),
              std::to_string(Session().totalLaps));
}

// A drive-through waits for green, and its notice waits with it, although the stewards close their record at once.
TEST_F(RaceScreenTest, APenaltyGivenUnderTheSafetyCarStaysOnTheNoticeUntilItIsServed) {
    StartRace();
    DriverCar& car = GetCar(0);
    Session().raceControl.incidentControl.DeploySafetyCar();
    RaceControlPenalty penalty;
    penalty.decision = RaceControlPenalty::Decision::Penalty;
    car.raceControlRecords->Add(penalty);
    game.FastForward(45);
    game.AnswerPopups();
    ASSERT_EQ(Session().state, SessionState::SafetyCar);
    ASSERT_TRUE(car.runState->OwesDriveThrough());
    EXPECT_FALSE(car.raceControlRecords->HasEntries()) << "the stewards may look at the car again";

    game.Click("firstRow/stewards/stewardsButton");
    EXPECT_TRUE(game.Shows("must drive through the pit lane"));
    game.Click("closeNoticeButton");

    for (int seconds = 0; seconds < 900 && car.runState->OwesDriveThrough(); seconds += 5) game.FastForward(5);
    ASSERT_FALSE(car.runState->OwesDriveThrough()) << "served once the race is green";
    game.AnswerPopups();
    EXPECT_FALSE(CanPress("stewardsButton"));
}

TEST_F(RaceScreenTest, AnnouncesLapsAndBestTimesOfThisSessionOnly) {
    while (!GetCar(0).lapTiming->bestLap) game.FastForward(5);  // A qualifying best that the race must not count.
    StartRace();
    EXPECT_FALSE(game.Shows("Personal best"));
    while (!Session().fastestLapCar) game.FastForward(2);
    EXPECT_TRUE(game.Shows("Fastest lap"));
    EXPECT_TRUE(game.Shows("laps to go"));

    game.Click("pauseButton");
    game.StepSeconds(9);
    EXPECT_FALSE(game.Shows("laps to go"));

    while (!GetCar(0).lapTiming->bestLap) game.FastForward(1);
    EXPECT_TRUE(game.Shows(GameUtility::FormatLapTime(false, GetCar(0).lapTiming->GetBestLapTime())));
}

// At the faster speeds the last lap takes less than the notice's eight seconds, and the notice must not stand beside
// the winner.
TEST_F(RaceScreenTest, TheLastLapNoticeGoesAtTheChequeredFlag) {
    StartRace();
    while (Session().currentLap < Session().totalLaps) game.FastForward(5);
    EXPECT_TRUE(game.Shows("One lap to go"));

    while (!Session().IsFinishing()) game.FastForward(1);
    EXPECT_FALSE(game.Shows("One lap to go"));
}

// A driver's call counts the laps to go as the notice at the leader's line does, with the lap under way, so the last
// lap is one to go and not none.
TEST_F(RaceScreenTest, ACallCountsTheLapsToGoAsTheLapNoticeDoes) {
    StartRace();
    const auto lapsToGoOnCall = [&] {
        game.AnswerPopups();
        Session().messageBoard.QueueGeneral(RaceMessage::Create(GetCar(0), RadioCategory::FirstRun));
        game.StepSeconds(0.5f);
        const GameObject& stat = Required(PopupLayer::GetPopup<RaceDayWidget>().GetGameObject().FindChild("lapsLeft"));
        std::string shown = Required(Required(stat.FindChild("value")).GetComponent<Label>()).GetText();
        game.Click("okButton");
        return shown;
    };
    while (Session().currentLap < 3) game.FastForward(5);
    TextArgs::number = Session().totalLaps - 2;
    EXPECT_TRUE(game.Shows(Localisation::GetText("Race.LapsToGo.Many")));
    EXPECT_EQ(lapsToGoOnCall(), std::to_string(Session().totalLaps - 2));

    while (Session().currentLap < Session().totalLaps) game.FastForward(5);
    EXPECT_EQ(lapsToGoOnCall(), "1");
}

// On a run of two timed laps the car pushes on both, although any lap after a timed one may end the run: its row, its
// card, the lap times panel and its line in the running order give its second timed lap as a flying lap, to the last
// sector, and the lap after it as the in-lap.
TEST_F(RaceScreenTest, ARunOfTwoTimedLapsShowsItsInLapOnlyAfterTheSecond) {
    DriverCar& car = GetCar(0);
    PitWallActions::Open(game, 0);
    game.Click("laps2");
    PitWallActions::Confirm(game);
    const CarLapTiming& timing = *car.lapTiming;
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto textOf = [](const GameObject& object) { return Required(object.GetComponent<Label>()).GetText(); };
    const auto shownOnTheRaceScreen = [&] {
        const auto lines = Required(screen.GetComponentInChildren<CarStatusList>())
                               .GetGameObject()
                               .GetComponentsInChildren<CarStatusPanel>();
        const GameObject& badge = Required(At(lines, car.GetPosition() - 1)->GetGameObject().FindChild("statusBadge"));
        return std::array{textOf(Required(CarRow(0).FindChild("statusText"))),
                          textOf(Required(screen.FindChild("firstValue"))),
                          badge.IsActiveSelf() ? textOf(Required(badge.FindChild("statusText"))) : std::string()};
    };
    const auto shownOnTheCard = [&] {
        RaceControlPanel::Open(car);
        game.Step();
        const GameObject& panel = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
        std::string status = textOf(Required(Required(panel.FindChild("driverCard")).FindChild("statusText")));
        game.Open(Screens::kRace);
        return status;
    };
    // Held in the lap's last sector while the screens refresh.
    const auto holdInTheLastSector = [&](int timedLaps, std::string_view lap) {
        game.WaitFor([&] { return timing.GetLapCount() == timedLaps && timing.GetNextSector() == kSectorCount - 1; },
                     lap, 600);
        Clock().Pause(PauseReason::Player);
        App::get_Instance().sceneView->FocusObject(car, false);
        game.StepSeconds(1.1f);
    };

    holdInTheLastSector(1, "the second timed lap");
    ASSERT_TRUE(car.pathTracker->IsOnRacingLine() && !car.runState->IsHeadingIn());
    const std::array flying = shownOnTheRaceScreen();
    EXPECT_EQ(flying[0], Localisation::GetText("Race.Row.FlyingLap")) << "the row";
    EXPECT_EQ(flying[1], GameUtility::FormatLapTime(true, timing.currentLap->lapTime)) << "the lap times";
    EXPECT_EQ(flying[2], "") << "the running order's badge";
    EXPECT_EQ(shownOnTheCard(), Localisation::GetText("PitWall.Status.FlyingLap"));

    Clock().Resume(PauseReason::Player);
    holdInTheLastSector(2, "the in-lap");
    const std::string inLap = Localisation::GetText("Race.Status.InLap");
    EXPECT_THAT(shownOnTheRaceScreen(), testing::ElementsAre(inLap, inLap, Localisation::GetText("Race.Badge.InLap")));
    EXPECT_EQ(shownOnTheCard(), inLap);
}

TEST_F(RaceScreenTest, TheInLapFitsTheLapTimesPanelInEveryLanguage) {
    FollowOnATimedLap().runState->CallIn();
    constexpr std::array keys{"Race.Status.InLap"};
    ForEachTextInEveryLanguage(keys, [&](const char* key) {
        game.Step();
        ASSERT_TRUE(game.Shows(Localisation::GetText(key)));
        EXPECT_THAT(game.ClippedTexts("firstValue"), testing::IsEmpty());
    });
}

// On its way back to the pits a car stands where its best lap puts it, as its row and the running order say, however
// slowly it drives the in-lap.
TEST_F(RaceScreenTest, TheLapTimesPanelGivesACarOnItsInLapTheGapOfItsBestLap) {
    DriverCar& car = FollowOnATimedLap();
    const Label& gap =
        *Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("comparisonGapText"))
             .GetComponent<Label>();
    const auto bestLap = [](float seconds) {
        auto lap = std::make_shared<LapTimeRecord>();
        lap->splits = {seconds / 3, seconds * 2 / 3, seconds};
        lap->lapTime = seconds;
        return lap;
    };
    std::vector<Ref<DriverCar>>& order = Session().cars;
    DriverCar& other = order.at(0).Get() == &car ? *order.at(1) : *order.at(0);
    other.lapTiming->bestLap = bestLap(75);
    Session().fastestLapCar = &other;
    car.runState->CallIn();
    LapTimeRecord& inLap = *car.lapTiming->currentLap;
    inLap.splits = {40, 0, 0};
    inLap.lapTime = 45;

    // Without a time of its own the car has no place to give.
    car.lapTiming->bestLap = nullptr;
    game.Step();
    EXPECT_EQ(gap.GetText(), UiPalette::MinusText);

    car.lapTiming->bestLap = bestLap(76.5f);
    std::swap(*std::find(order.begin(), order.end(), &other), order.front());
    game.Step();
    EXPECT_EQ(gap.GetText(), GameUtility::FormatTimeGap(false, 1.5f));

    // In first place, the car leads the car behind it.
    std::swap(*std::find(order.begin(), order.end(), &car), order.front());
    car.carBehind = &other;
    car.lapTiming->bestLap = bestLap(74);
    game.Step();
    EXPECT_EQ(gap.GetText(), GameUtility::FormatTimeGap(false, -1));
}

// A flying lap straight after the out-lap has nothing timed until its first sector, so the panel gives no gap rather
// than a green zero that reads as level with the car compared with; from the first sector on it gives the gap.
TEST_F(RaceScreenTest, TheLapTimesPanelGivesNoGapBeforeTheFirstSectorAfterTheOutLap) {
    DriverCar& car = FollowOnATimedLap();
    const Label& gap =
        *Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("comparisonGapText"))
             .GetComponent<Label>();
    std::vector<Ref<DriverCar>>& order = Session().cars;
    DriverCar& other = order.at(0).Get() == &car ? *order.at(1) : *order.at(0);
    std::swap(*std::find(order.begin(), order.end(), &other), order.front());
    auto best = std::make_shared<LapTimeRecord>();
    best->splits = {25, 50, 75};
    best->lapTime = 75;
    other.lapTiming->bestLap = best;
    Session().fastestLapCar = &other;
    LapTimeRecord& lap = *car.lapTiming->currentLap;
    ASSERT_TRUE(car.lapTiming->lastLapWasOutLap);

    lap.splits = {0, 0, 0};
    game.Step();
    EXPECT_EQ(gap.GetText(), UiPalette::MinusText) << "before the first sector";

    lap.splits = {25.5f, 0, 0};
    game.Step();
    EXPECT_EQ(gap.GetText(), GameUtility::FormatTimeGap(false, 0.5f)) << "after it";
}

TEST_F(RaceScreenTest, TheSplitToTheLapBeforeIsGreenOnlyWhenItGainedTime) {
    StartRace();
    DriverCar& car = GetCar(0);
    App::get_Instance().sceneView->FocusObject(car, false);
    Clock().Pause(PauseReason::Player);
    const Label& split =
        *Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("firstValue"))
             .GetComponent<Label>();

    // The first lap has no lap before it, so no split to give.
    ASSERT_FALSE(car.lapTiming->HasLaps());
    game.Step();
    EXPECT_EQ(split.GetText(), UiPalette::MinusText);
    EXPECT_EQ(split.GetColour(), UiPalette::Neutral);

    // Nor has the second lap until its first sector: the newest split is still the first lap's.
    car.lapTiming->laps.push_back(std::make_shared<LapTimeRecord>());
    car.lapTiming->currentLap->splits = {0, 0, 0};
    car.lapTiming->lastSplitDelta = 0;
    game.Step();
    EXPECT_EQ(split.GetText(), UiPalette::MinusText);
    EXPECT_EQ(split.GetColour(), UiPalette::Neutral);

    // A split no better than on the lap before is no gain.
    car.lapTiming->currentLap->splits = {30, 0, 0};
    for (const float delta : {0.0f, -0.25f, 0.4f}) {
        SCOPED_TRACE(delta);
        car.lapTiming->lastSplitDelta = delta;
        game.Step();
        EXPECT_EQ(split.GetText(), GameUtility::FormatTimeGap(false, delta));
        EXPECT_EQ(split.GetColour(), delta < 0 ? UiPalette::Positive : UiPalette::Negative);
    }
}

// Part way round a lap, the lap times panel and the fastest lap's card light only the sectors with a time; the
// others leave their places empty.
TEST_F(RaceScreenTest, TheLapTimesAndTheFastestLapLightOnlyTheTimedSectors) {
    StartRace();
    DriverCar& car = GetCar(0);
    App::get_Instance().sceneView->FocusObject(car, false);
    Clock().Pause(PauseReason::Player);
    LapTimeRecord& lap = *car.lapTiming->currentLap;
    lap.splits = {lap.lapTime, 0, 0};
    Session().fastestLapCar = &car;
    Session().fastestLapChanged.Emit();
    game.Step();

    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    for (const GameObject* holder : {&Required(screen.GetComponentInChildren<LapTimesPanel>()).GetGameObject(),
                                     &Required(screen.GetComponentInChildren<FastestLapPopup>()).GetGameObject()}) {
        SCOPED_TRACE(holder->name);
        const std::vector<Graphic*> lights =
            Required(holder->FindChild("sectorLights")).GetComponentsInChildren<Graphic>();
        ASSERT_EQ(lights.size(), 3U);
        ASSERT_TRUE(lights[0]->GetGameObject().IsActiveInHierarchy());
        for (int sector = 0; sector < 3; ++sector)
            EXPECT_EQ(lights[sector]->GetGameObject().GetProperty("opacity").ToFloat(), sector == 0 ? 1 : 0) << sector;
    }
}

TEST_F(RaceScreenTest, TheGapToTheLeaderWaitsForTheNextPointAfterTheLeadIsLost) {
    StartRace();
    Clock().Pause(PauseReason::Player);
    DriverCar& leader = *Session().cars.at(0);
    DriverCar& second = *Session().cars.at(1);
    App::get_Instance().sceneView->FocusObject(second, false);
    const Label& gap =
        *Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("comparisonGapText"))
             .GetComponent<Label>();

    // Passed, and neither car past a timing point since; then the new leader past one, the old not yet; then both.
    const std::array<std::array<float, 3>, 3> cases{{{0.6f, 0, 0}, {0, 0, 0}, {0, 0.8f, 0.8f}}};
    for (const auto& [leaderGap, secondGap, shown] : cases) {
        SCOPED_TRACE(testing::Message() << leaderGap << " " << secondGap);
        leader.lapTiming->gapToLeader = leaderGap;
        second.lapTiming->gapToLeader = secondGap;
        game.Step();
        EXPECT_EQ(gap.GetText(), shown > 0 ? GameUtility::FormatTimeGap(false, shown) : UiPalette::MinusText);
    }
}

TEST_F(RaceScreenTest, TheRunningOrderGivesNoGapToACarPassedSinceItWasTimedUntilItIsTimedAgain) {
    StartRace();
    Clock().Pause(PauseReason::Player);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const GameObject& order = Required(screen.GetComponentInChildren<CarStatusList>()).GetGameObject();
    const Label& thirdGap =
        Required(Required(order.GetComponentsInChildren<CarStatusPanel>().at(2)->GetGameObject().FindChild("gapText"))
                     .GetComponent<Label>());
    DriverCar& second = *Session().cars.at(1);
    DriverCar& third = *Session().cars.at(2);
    ASSERT_EQ(third.carAhead.Get(), &second);
    ASSERT_EQ(third.lapTiming->GetLapCount(), second.lapTiming->GetLapCount());
    const auto shownWith = [&](float secondGap, float thirdGapToLeader) {
        second.lapTiming->gapToLeader = secondGap;
        third.lapTiming->gapToLeader = thirdGapToLeader;
        game.StepSeconds(1);  // The running order refreshes every half second.
        return thirdGap.GetText();
    };

    EXPECT_EQ(shownWith(1.2f, 2.5f), GameUtility::FormatTimeGap(true, 2.5f));
    // The car ahead timed at the next point, having lost more to the leader than it leads by: a moment's difference.
    EXPECT_EQ(shownWith(1.2f, 0.7f), GameUtility::FormatTimeGap(true, 0.7f));
    // The car ahead came by the third's last point after it, as after a spin.
    Session().GetTimingPoint(third.lapTiming->currentTimingPoint).RecordPassage(second);
    EXPECT_EQ(shownWith(1.2f, 0.7f), UiPalette::MinusText);
}

// The live timing agrees with the running order: a car passed since its last timing point has neither the gap to the
// leader nor the interval that it had in front.
TEST_F(RaceScreenTest, TheLiveTimingGivesNoGapsToACarPassedSinceItWasTimed) {
    StartRace();
    const auto lines = OpenLiveTiming();
    const auto text = [&](std::string_view name) { return GetLineText(*At(lines, 2), name); };
    DriverCar& second = *Session().cars.at(1);
    DriverCar& third = *Session().cars.at(2);
    ASSERT_EQ(third.carAhead.Get(), &second);
    ASSERT_EQ(third.lapTiming->GetLapCount(), second.lapTiming->GetLapCount());
    second.lapTiming->gapToLeader = 1.2f;
    third.lapTiming->gapToLeader = 0.7f;
    third.lapTiming->gapAhead = 0.4f;
    game.StepSeconds(1);
    EXPECT_EQ(text("leaderGapText"), GameUtility::FormatTimeGap(false, 0.7f));

    Session().GetTimingPoint(third.lapTiming->currentTimingPoint).RecordPassage(second);
    game.StepSeconds(1);
    EXPECT_EQ(text("leaderGapText"), UiPalette::MinusText);
    EXPECT_EQ(text("aheadGapText"), UiPalette::MinusText);
}

// The live timing gives the interval past a retired car as the car's row does: none while it was timed to the car that
// has stopped, then the one to the running car beyond it.
TEST_F(RaceScreenTest, TheLiveTimingGivesTheIntervalToTheRunningCarPastARetiredOne) {
    StartRace();
    const auto lines = OpenLiveTiming();
    const auto interval = [&] {
        game.StepSeconds(1);
        return GetLineText(*At(lines, 2), "aheadGapText");
    };
    DriverCar& running = *Session().cars.at(0);
    DriverCar& stopped = *Session().cars.at(1);
    DriverCar& third = *Session().cars.at(2);
    ASSERT_EQ(running.lapTiming->GetLapCount(), third.lapTiming->GetLapCount());
    const float now = third.lapTiming->sessionTime;
    TimingPoint& point = Session().GetTimingPoint(third.lapTiming->currentTimingPoint);
    const auto pass = [&](DriverCar& car, float time) {
        car.lapTiming->sessionTime = time;
        point.RecordPassage(car);
    };
    pass(running, now - 3);
    pass(stopped, now - 2);
    pass(third, now);
    stopped.drivingStateMachine->SwitchTo(DrivingStateId::Damaged);
    EXPECT_EQ(interval(), UiPalette::MinusText);

    pass(running, now + 1);
    pass(third, now + 8);
    EXPECT_EQ(interval(), GameUtility::FormatTimeGap(false, 7));
}

// Like the car rows and the running order, the followed car's panel gives a car in the pit lane or its box no gap, and
// times it again once the car is back out on the track.
TEST_F(RaceScreenTest, TheLapTimesPanelGivesACarInThePitsNoGap) {
    StartRace();
    DriverCar& car = GetCar(0);
    while (car.lapTiming->GetLapCount() == 0) game.FastForward(2);  // The panel times no start lap.
    App::get_Instance().sceneView->FocusObject(car, false);
    const Label& gap =
        *Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("comparisonGapText"))
             .GetComponent<Label>();
    PitWallActions::CallStop(game, 0);
    game.WaitFor([&] { return car.sessionStateMachine->IsInPitLaneOrBox(); }, "the pit lane", 300);
    Clock().Pause(PauseReason::Player);
    car.lapTiming->gapToLeader = 12;  // What the car had at the pit entry.
    game.StepSeconds(3.5f);           // The panel's next timing.
    ASSERT_NE(car.GetPosition(), 1);
    ASSERT_TRUE(gap.GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(gap.GetText(), UiPalette::MinusText);

    Clock().Resume(PauseReason::Player);
    game.WaitFor([&] { return !car.sessionStateMachine->IsInPitCategory(); }, "the track", 300);
    Clock().Pause(PauseReason::Player);
    car.lapTiming->gapToLeader = 12;
    game.StepSeconds(3.5f);
    ASSERT_NE(car.GetPosition(), 1);
    EXPECT_EQ(gap.GetText(), GameUtility::FormatTimeGap(false, 12));
}

// A car that the leader has lapped is laps down in the followed car's panel too, as in the running order beside it.
TEST_F(RaceScreenTest, TheLapTimesPanelGivesALappedCarTheLapsItIsDown) {
    StartRace();
    DriverCar& car = GetCar(0);
    while (car.lapTiming->GetLapCount() == 0) game.FastForward(2);
    App::get_Instance().sceneView->FocusObject(car, false);
    Clock().Pause(PauseReason::Player);
    DriverCar& leader = *Session().cars.front();
    ASSERT_NE(&leader, &car);
    leader.lapTiming->laps.resize(car.lapTiming->laps.size() + 3, std::make_shared<LapTimeRecord>());
    car.lapTiming->gapToLeader = 200;
    const int lapsDown = SessionOrder::GetLapsBehind(car, leader);
    ASSERT_GE(lapsDown, 2);
    game.StepSeconds(3.5f);  // The panel's next timing.
    const Label& gap =
        *Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("comparisonGapText"))
             .GetComponent<Label>();
    EXPECT_EQ(gap.GetText(), GapText::FormatLaps(lapsDown));
}

// The race's own widgets write their words only when what they show changes, so a language chosen meanwhile must
// reach them when the race comes back into view.
TEST_F(RaceScreenTest, TheRaceSpeaksALanguageConfirmedInTheOptions) {
    StartRace();
    Clock().Pause(PauseReason::Player);  // The same leader and the same orders throughout.
    const std::array keys{"Race.Leader.Leading", "Race.Control.Pit"};
    std::vector<std::string> english;
    for (const char* key : keys) english.push_back(Localisation::GetText(key));
    for (const std::string& text : english) ASSERT_TRUE(game.Shows(text)) << text;
    game.Open(Screens::kOptions);
    game.Click("nextLanguageButton");
    game.Continue();
    std::vector<std::pair<std::string, bool>> shown;
    for (const char* key : keys) shown.emplace_back(Localisation::GetText(key), game.Shows(Localisation::GetText(key)));
    Localisation::SetLanguage(Language::English);
    ASSERT_EQ(game.GetScreenName(), Screens::kRace);
    for (int i = 0; i < Count(keys); ++i) {
        EXPECT_NE(shown[i].first, english[i]);
        EXPECT_TRUE(shown[i].second) << shown[i].first;
    }
}

// The options hold the race while they are open, and the game menu opened and closed over them must not let it go:
// the menu lifts only a pause of its own.
TEST_F(RaceScreenTest, TheGameMenuOverTheOptionsLeavesTheRaceHeld) {
    StartRace();
    ASSERT_FALSE(Clock().IsPaused());
    game.Click("menuButton");
    game.Click("optionsButton");
    ASSERT_EQ(game.GetScreenName(), Screens::kOptions);
    ASSERT_TRUE(Clock().IsPaused());
    const float held = RaceTime();

    game.Click("menuButton");
    ASSERT_TRUE(GameMenuPanel::IsOpen());
    game.Click("hideButton");
    ASSERT_FALSE(GameMenuPanel::IsOpen());
    game.StepSeconds(2);
    EXPECT_TRUE(Clock().IsPaused());
    EXPECT_EQ(RaceTime(), held);

    game.Back();
    ASSERT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_FALSE(Clock().IsPaused()) << "leaving the options lets the race go on";
}

// A car's popup holds the race, and hands back only its own pause when it closes: a race that the window's loss of
// the foreground held meanwhile waits for the player, as it does without the popup.
TEST_F(RaceScreenTest, APopupClosedAfterTheWindowCameBackLeavesTheRaceHeld) {
    StartRace();
    game.Click("firstRow/instructions/buttons/styleButton");
    GameObject& panel = Required(Required(CarRow(0).FindChild("instructions")).FindChild("panel"));
    ASSERT_TRUE(panel.IsActiveSelf());
    Clock().OnAppSuspended();
    ASSERT_TRUE(Clock().IsPausedBy(PauseReason::Background));
    const float held = RaceTime();

    Required(panel.GetComponentInParents<RaceInfoPopup>()).Dismiss();
    game.StepSeconds(2);
    EXPECT_TRUE(Clock().IsPausedBy(PauseReason::Background));
    EXPECT_EQ(RaceTime(), held);
}

// The top bar stays up while the options are open, so what it says of the session is not rewritten by a new screen.
TEST_F(RaceScreenTest, TheTopBarSpeaksALanguageConfirmedInTheOptionsAtOnce) {
    StartRace();
    Clock().Pause(PauseReason::Player);  // The same lap and the same weather throughout.
    game.Click("Standings");
    const SessionWeather& weather = *Session().weather;
    const auto topBarTexts = [&] {
        return std::array{Localisation::GetText(Session().PrepareLapText()),
                          Localisation::GetText(WeatherIcon::GetNameKey(weather.firstLevel, weather.secondLevel))};
    };
    const auto english = topBarTexts();
    for (const std::string& text : english) ASSERT_TRUE(game.Shows(text)) << text;
    game.Open(Screens::kOptions);
    game.Click("nextLanguageButton");
    game.Continue();
    const auto chosen = topBarTexts();
    const std::array shown{game.Shows(chosen[0]), game.Shows(chosen[1])};
    const std::string screen(game.GetScreenName());
    Localisation::SetLanguage(Language::English);
    ASSERT_EQ(screen, Screens::kRaceStandings);
    for (int i = 0; i < Count(chosen); ++i) {
        EXPECT_NE(chosen[i], english[i]);
        EXPECT_TRUE(shown[i]) << chosen[i];
    }
}

// The badge beside a name in the running order and in the live timing holds a single word, which must not be cut off.
TEST_F(RaceScreenTest, EveryCarStatusFitsItsBadgeInEveryLanguage) {
    StartRace();
    Clock().Pause(PauseReason::Player);
    // The list writes the cars' own statuses twice a second, which may fall on the frame that follows.
    const auto show = [this](CarStatusBadge& badge, CarStatus status) {
        for (int tries = 0; tries < 3; ++tries) {
            badge.Show(status);
            game.Step();
            if (badge.GetGameObject().IsActiveInHierarchy()) return true;
        }
        return false;
    };
    const auto firstBadge = []() -> CarStatusBadge& {
        return Required(
            UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<CarStatusBadge>());
    };
    for (const std::string_view screen : {Screens::kRace, Screens::kRaceStandings}) {
        game.Open(screen);
        for (const Language language : kSupportedLanguages) {
            Localisation::SetLanguage(language);
            for (int status = 0; status <= ToInt(CarStatus::Repairing); ++status) {
                if (status == ToInt(CarStatus::Finished) || status == ToInt(CarStatus::Running)) continue;
                SCOPED_TRACE(fmt::format("{} in {}, status {}", screen, GetLanguageName(language), status));
                if (!show(firstBadge(), static_cast<CarStatus>(status))) {
                    ADD_FAILURE() << "the badge stays hidden";
                    continue;
                }
                EXPECT_THAT(game.ClippedTexts("statusBadge"), testing::IsEmpty());
            }
        }
    }
    Localisation::SetLanguage(Language::English);
}

// What a car is doing is written beside its driver's name, which leaves it less room the longer the name is.
TEST_F(RaceScreenTest, EveryStatusOfACarFitsBesideALongNameInEveryLanguage) {
    const GameObject& row = StartRaceAndHoldIt();
    Label& name = Required(Required(row.FindChild("driverNameText")).GetComponent<Label>());
    Label& status = Required(Required(row.FindChild("statusText")).GetComponent<Label>());
    constexpr std::array keys{
        "Race.Row.Grid",      "Race.Row.Racing",       "Race.Row.OnTrack",     "Race.Row.FlyingLap",
        "Race.Row.Preparing", "Race.Row.Pitting",      "Race.Row.PittingNext", "Race.Row.InPits",
        "Race.Row.Queueing",  "Race.Row.DriveThrough", "Race.Row.OutOfFuel",   "Race.Row.TyresGone",
        "Race.Row.Finished",  "Race.Row.Retired",      "Race.Status.InGarage", "Race.Status.InLap",
        "Race.Status.OutLap",
    };
    ForEachTextInEveryLanguage(keys, [&](const char* key) {
        // The row writes its own status once a second, which may fall on the frame that follows.
        for (int tries = 0; tries < 3 && (tries == 0 || status.GetText() != Localisation::GetText(key)); ++tries) {
            name.SetLiteralText("Vestergaard");
            LocalisedText::SetText(key, &status);
            game.Step();
        }
        if (status.GetText() != Localisation::GetText(key)) {
            ADD_FAILURE() << "the row keeps writing " << status.GetText();
            return;
        }
        EXPECT_THAT(game.ClippedTexts("firstRow/statusText"), testing::IsEmpty());
    });
}

// The header's weather and its outlook take the longest of their words beside their icons: a soaked track, rain to
// the end, rain that is about to stop.
TEST_F(RaceScreenTest, TheWeatherInTheHeaderFitsInEveryLanguage) {
    StartRace();
    Clock().Pause(PauseReason::Player);
    SessionWeather& weather = *Session().weather;
    const struct {
        RainLevel rain;
        SkyLevel sky;
        float water;
        float forecastPosition;
    } skies[] = {
        {RainLevel::Torrential, SkyLevel::Stormy, 1, 5},
        {RainLevel::Heavy, SkyLevel::Overcast, 0.99f, 0},
        {RainLevel::None, SkyLevel::Overcast, 0, 5},
        {RainLevel::None, SkyLevel::Cloudy, 0.35f, 0},
    };
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const auto& [rain, sky, water, forecastPosition] : skies) {
            SCOPED_TRACE(fmt::format("{}, rain {}, water {}", GetLanguageName(language), ToInt(rain), water));
            weather.firstLevel = rain;
            weather.secondLevel = sky;
            weather.trackWater = water;
            weather.forecastPosition = forecastPosition;
            weather.forecastFirstLevel = rain == RainLevel::None ? RainLevel::Medium : RainLevel::None;
            game.StepSeconds(1.5f);
            EXPECT_THAT(game.ClippedTexts("/header/"), testing::IsEmpty());
        }
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(RaceScreenTest, CallsAStopOffAndSaysWhyACarRetired) {
    StartRace();
    DriverCar& car = GetCar(0);
    PitWallActions::CallStop(game, 0, TyreOption::Wets);
    EXPECT_TRUE(game.Shows("Pitting this lap"));
    game.Click("cancelStopButton");
    EXPECT_FALSE(car.runState->IsHeadingIn());
    EXPECT_FALSE(car.pitState->IsTyreChangePlanned());

    game.Click("secondRow/focusButton");
    EXPECT_EQ(App::get_Instance().sceneView->GetFocusCar(), &GetCar(1));

    car.timeCosts->carCondition.ApplyWear(1);
    game.StepSeconds(0.5f);
    EXPECT_TRUE(game.Shows("Mechanical failure"));
    EXPECT_FALSE(CanPress("actButton"));
    game.AnswerPopups();
    EXPECT_TRUE(game.Shows("Broke down"));
    EXPECT_FALSE(CanPress("firstRow/controlButtons/controlButton"));
}

TEST_F(RaceScreenTest, ACarsConditionAsksForARepairOnlyWhileItIsStillRacing) {
    StartRace();
    const GameObject& row = CarRow(0);
    const auto caption = [&] { return Required(NoteUnder(row, "conditionGauge").GetComponent<Label>()).GetText(); };
    CarConditionTimeCost& health = GetCar(0).timeCosts->carCondition;
    health.ApplyWear(health.condition - 0.05f);
    game.StepSeconds(0.5f);
    EXPECT_EQ(caption(), Localisation::GetText("Race.Gauge.MayFail"));

    health.ApplyWear(1);
    game.StepSeconds(0.5f);
    game.AnswerPopups();
    ASSERT_TRUE(GetCar(0).drivingStateMachine->IsInRetirementStates());
    EXPECT_EQ(caption(), Localisation::GetText("Race.Gauge.Condition"));
}

TEST_F(RaceScreenTest, ACarsStatusTakesThePitColourOnlyOnItsWayToThePits) {
    StartRace();
    DriverCar& car = GetCar(0);
    Clock().Pause(PauseReason::Player);
    const Label& status = *Required(CarRow(0).FindChild("statusText")).GetComponent<Label>();
    const struct {
        RunStatus runStatus;
        Color colour;
    } cases[] = {
        {RunStatus::Idle, UiPalette::ProgressText},
        {RunStatus::Retired, UiPalette::ProgressText},  // On its way to an incident, which nobody can foresee.
        {RunStatus::PitRequested, UiPalette::IconHighlight},
    };
    for (const auto& [runStatus, colour] : cases) {
        SCOPED_TRACE(static_cast<int>(runStatus));
        car.runState->SetStatus(runStatus);
        game.StepSeconds(1.5f);
        EXPECT_EQ(status.GetColour(), colour);
    }
}

// The leader's strip and the card of the pole-sitter or winner name the driver and the team, which the player may
// have given the longest names that can be typed: 24 characters for a last name, 32 for a team's.
TEST_F(RaceScreenTest, TheLeadersCardHoldsTheLongestNamesThatCanBeTyped) {
    for (DriverCar* car : Session().cars) {
        car->driver->SetName(car->driver->firstName, "Montgomery-Wetherbournes");
        car->GetTeam().name = "Wolfeschlegelsteinhausenbergerdo";
    }
    const auto expectInFull = [&](const char* stage) {
        ForEnglishAndGerman([&](Language) {
            game.Open(Screens::kRaceStandings);  // The card is written afresh as the race comes back into view.
            game.Back();
            game.StepSeconds(0.5f);
            const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
            GameObject& body = Required(Required(screen.FindChild("leaderCard")).FindChild("body"));
            ASSERT_TRUE(body.IsActiveInHierarchy()) << stage;
            const Rect card = body.GetRect().GetScreenRect();
            for (const char* name : {"titleText", "nameText", "teamText"}) {
                GameObject& text = Required(body.FindChild(name));
                if (!text.IsActiveInHierarchy()) continue;
                const Rect rect = text.GetRect().GetScreenRect();
                EXPECT_GE(rect.x, card.x) << stage << " " << name;
                EXPECT_LE(rect.x + rect.width, card.x + card.width + 0.5f) << stage << " " << name;
            }
            EXPECT_THAT(game.ClippedTexts("leaderCard"), testing::IsEmpty()) << stage;
            EXPECT_THAT(game.BrokenWords(), testing::IsEmpty()) << stage;
        });
    };
    StartRace();
    expectInFull("race");
    game.FastForward(4000);
    game.AnswerPopups();
    expectInFull("winner");
}

TEST_F(RaceScreenTest, TheCarRowsAndTheTimingShowTheLongestNamesThatCanBeTyped) {
    // A last name takes 24 characters: of two hyphenated words, or of one long word.
    GetCar(0).driver->SetName("Maximilian", "Montgomery-Wetherbournes");
    GetCar(1).driver->SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
    StartRace();
    ForEnglishAndGerman([&](Language) {
        game.Open(Screens::kRaceStandings);  // The rows are written afresh as the race comes back into view.
        game.Back();
        game.StepSeconds(1.5f);
        for (const char* row : {"firstRow/", "secondRow/"}) {
            EXPECT_THAT(game.ClippedTexts(row), testing::IsEmpty());
        }
        EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        // The timing screen's lines, whose cars have no status to show while they race.
        game.Open(Screens::kRaceStandings);
        game.StepSeconds(1.5f);
        EXPECT_THAT(game.ClippedTexts("nameLabel"), testing::IsEmpty());
        game.Back();
    });
}

TEST_F(RaceScreenTest, TheBannerGivesEveryEventInFullWithTheLongestNamesThatCanBeTyped) {
    GetCar(0).driver->SetName("Maximilian", "Montgomery-Wetherbournes");
    GetCar(1).driver->SetName("Wolkensteinmühlenbergers", "Wolfeschlegelsteinhausen");
    StartRace();
    game.WaitFor([] { return GetCar(0).lapTiming->HasLaps(); }, "a lap", 200);  // Some events give the lap's time.
    Clock().Pause(PauseReason::Player);
    Session().messageList.Add(RaceMessageKind::Contact, GetCar(0), &GetCar(1));
    game.StepSeconds(0.2f);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    GameObject& label =
        Required(Required(screen.GetComponentInChildren<RaceMessageBanner>()).GetGameObject().FindChild("label"));
    ASSERT_TRUE(label.IsActiveInHierarchy());

    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (int kind = 0; kind < ToInt(RaceMessageKind::None); ++kind) {
            const auto contentId = KeyedContentTable::GetContentIdOfKind(RaceMessageKind{kind});
            for (const TextTemplate& text : KeyedContentTable::Get().GetTemplates(contentId)) {
                SCOPED_TRACE(fmt::format("{} in {}", text.textKey, GetLanguageName(language)));
                TextArgs::subject = GetCar(0).driver;
                TextArgs::secondSubject = GetCar(1).driver;
                TextArgs::number = 3;
                TextArgs::floatValue = 23.456f;
                TextArgs::number2 = 20;
                label.SetProperty("text", GameUtility::StripTags(text.GetText()));
                game.Step();
                EXPECT_THAT(game.ClippedTexts("label"), testing::IsEmpty());
            }
        }
    }
    TextArgs::subject = TextArgs::secondSubject = nullptr;
    Localisation::SetLanguage(Language::English);
}

TEST_F(RaceScreenTest, NamesEveryCarThatIsStillInTheRace) {
    StartRace();
    DriverCar& rival = **std::ranges::find_if(Session().cars, [](const DriverCar* car) { return !car->IsPlayerCar(); });
    rival.timeCosts->carCondition.ApplyWear(1);
    game.StepSeconds(0.5f);
    game.AnswerPopups();
    ASSERT_TRUE(rival.drivingStateMachine->IsInRetirementStates());

    const auto markers =
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<CarInfoMarker>();
    int shown = 0;
    for (const CarInfoMarker* marker : markers) {
        if (!marker->IsActiveSelf()) continue;
        ++shown;
        EXPECT_NE(marker->GetCar(), &rival);
    }
    EXPECT_GT(shown, 10) << "not only the team's cars and their neighbours";
}

// The player's labels are drawn over the others, so in a bunched field the others make way for them, and the second
// for the first, which would otherwise cover it. A label whose every level is taken keeps its aim, and so may still
// reach a little way over the other, but the two never hide half of each other's names.
TEST_F(RaceScreenTest, ThePlayersTwoLabelsKeepClearOfEachOtherInABunchedField) {
    StartRace();
    std::vector<const CarInfoMarker*> players;
    for (const CarInfoMarker* marker :
         UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<CarInfoMarker>()) {
        if (marker->GetCar() && marker->GetCar()->AsDriverCar()->IsPlayerCar()) players.push_back(marker);
    }
    ASSERT_EQ(players.size(), 2u);
    // Where a marker's label is headed, in screen points.
    const auto aimOf = [](const CarInfoMarker& marker) {
        const Rect label = Required(marker.GetGameObject().FindChild("statusPanel")).GetRect().GetScreenRect();
        const float car = marker.GetGameObject().GetRect().GetScreenPosition().y;
        return Rect{label.x, car + marker.get_TargetPosition(), label.width, label.height};
    };
    int sideBySide = 0;
    for (int step = 0; step < 40; ++step) {
        game.StepSeconds(0.25f);
        if (!players[0]->IsActiveSelf() || !players[1]->IsActiveSelf()) continue;
        const Rect first = aimOf(*players[0]);
        const Rect second = aimOf(*players[1]);
        if (std::min(first.Max().x, second.Max().x) <= std::max(first.x, second.x)) continue;
        ++sideBySide;
        const float overlap = std::min(first.Max().y, second.Max().y) - std::max(first.y, second.y);
        EXPECT_LT(overlap, first.height / 2) << "after " << (step + 1) * 0.25f << " s";
    }
    EXPECT_GT(sideBySide, 10) << "the two cars run close enough for their labels to meet";
}

TEST_F(RaceScreenTest, ACarsRowGivesNoGapsOnTheGrid) {
    GoToTheLights();
    game.StepSeconds(0.5f);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    for (const char* rowName : {"firstRow", "secondRow"}) {
        SCOPED_TRACE(rowName);
        const GameObject& row = Required(screen.FindChild(rowName));
        for (const char* gapName : {"gapAhead", "gapBehind"})
            EXPECT_EQ(Required(row.FindChild(gapName)).GetComponent<Label>()->GetText(), UiPalette::MinusText)
                << gapName;
    }
}

// Qualifying counts no laps: the line under a row's position stays empty, before a time and after one.
TEST_F(RaceScreenTest, ACarsQualifyingRowShowsNoLapCount) {
    const auto lapText = [] { return Required(CarRow(0).FindChild("lapText")).GetComponent<Label>()->GetText(); };
    EXPECT_EQ(lapText(), UiPalette::MinusText) << "at the start";
    while (!GetCar(0).lapTiming->bestLap) game.FastForward(5);
    game.StepSeconds(1.1f);  // The row's next refresh.
    EXPECT_EQ(lapText(), UiPalette::MinusText) << "with a best lap";
}

// In the race a car's row counts the lap that it is on, and once it has taken the flag the last lap that it ran, which
// for a car that the winner lapped is short of the race's length.
TEST_F(RaceScreenTest, ACarsRaceRowCountsTheLapItIsOnAndAfterTheFlagTheLastItRan) {
    StartRaceAndHoldIt();
    CarLapTiming& timing = *GetCar(0).lapTiming;
    const auto lapText = [] { return Required(CarRow(0).FindChild("lapText")).GetComponent<Label>()->GetText(); };
    const auto lapCalled = [](int lap) {
        TextArgs::number = lap;
        return Localisation::GetText("Race.Row.Lap");
    };
    timing.laps.assign(3, std::make_shared<LapTimeRecord>());
    game.StepSeconds(1.1f);  // The row's next refresh.
    EXPECT_EQ(lapText(), lapCalled(4)) << "on its fourth lap";

    timing.finished = true;
    game.StepSeconds(1.1f);
    EXPECT_EQ(lapText(), lapCalled(3)) << "after the flag";
}

// A car that broke down keeps the lap it stopped on, also once the winner's flag closes its timing.
TEST_F(RaceScreenTest, ARetiredCarsRaceRowKeepsTheLapItStoppedOn) {
    StartRace();
    DriverCar& car = GetCar(0);
    car.timeCosts->carCondition.ApplyWear(1);
    game.StepSeconds(0.5f);
    game.AnswerPopups();
    ASSERT_TRUE(car.drivingStateMachine->IsInRetirementStates());
    Clock().Pause(PauseReason::Player);
    const auto lapText = [] { return Required(CarRow(0).FindChild("lapText")).GetComponent<Label>()->GetText(); };
    TextArgs::number = 4;
    const std::string fourthLap = Localisation::GetText("Race.Row.Lap");
    car.lapTiming->laps.assign(3, std::make_shared<LapTimeRecord>());
    game.StepSeconds(1.1f);  // The row's next refresh.
    EXPECT_EQ(lapText(), fourthLap) << "when it stopped";

    car.lapTiming->finished = true;
    game.StepSeconds(1.1f);
    EXPECT_EQ(lapText(), fourthLap) << "after the flag";
}

// Part way round a flying lap only the sectors already timed are lit; the others leave their places empty.
TEST_F(RaceScreenTest, ACarsRowLightsOnlyTheSectorsOfItsLapThatHaveATime) {
    ASSERT_NO_FATAL_FAILURE(RunIntoTheSecondSector(1.1f));  // The row's next refresh.

    const std::vector<Graphic*> lights = Required(CarRow(0).FindChild("lapSectors")).GetComponentsInChildren<Graphic>();
    ASSERT_EQ(lights.size(), 3U);
    const auto left = [&](int sector) { return lights[sector]->GetGameObject().GetRect().GetScreenRect().x; };
    for (int sector = 0; sector < 3; ++sector) {
        EXPECT_EQ(lights[sector]->GetGameObject().GetProperty("opacity").ToFloat(), sector == 0 ? 1 : 0) << sector;
    }
    EXPECT_GT(left(1) - left(0), 0);
    EXPECT_FLOAT_EQ(left(2) - left(1), left(1) - left(0)) << "the lights moved up into the empty places";
}

// The running order and the live timing light the timed sectors of a flying lap alone, as the car's own row does.
TEST_F(RaceScreenTest, TheTimingListsLightOnlyTheSectorsOfALapThatHaveATime) {
    ASSERT_NO_FATAL_FAILURE(RunIntoTheSecondSector(0.6f));  // The running order's next refresh.

    const auto expectFirstLightAlone = [](const GameObject& line) {
        const GameObject& lights = Required(line.FindChild("sectorLights"));
        ASSERT_TRUE(lights.IsActiveInHierarchy());
        const std::vector<Graphic*> marks = lights.GetComponentsInChildren<Graphic>();
        ASSERT_EQ(marks.size(), 3U);
        for (int sector = 0; sector < 3; ++sector)
            EXPECT_EQ(marks[sector]->GetGameObject().GetProperty("opacity").ToFloat(), sector == 0 ? 1 : 0) << sector;
    };
    const auto screen = [] { return &UiManager::get_Instance().get_CurrentScreen()->GetGameObject(); };
    const int place = GetCar(0).GetPosition() - 1;
    {
        SCOPED_TRACE("the running order");
        const auto lines = Required(screen()->GetComponentInChildren<CarStatusList>())
                               .GetGameObject()
                               .GetComponentsInChildren<CarStatusPanel>();
        GameObject& line = At(lines, place)->GetGameObject();
        expectFirstLightAlone(line);
        // The dark plate under the player's lights reaches no further than the lit one.
        GameObject& plate = Required(line.FindChild("lightsPlate"));
        ASSERT_TRUE(plate.IsActiveInHierarchy());
        const Rect plateRect = plate.GetRect().GetScreenRect();
        const Rect firstLight = Required(Required(line.FindChild("sectorLights")).GetComponentInChildren<Graphic>())
                                    .GetGameObject()
                                    .GetRect()
                                    .GetScreenRect();
        EXPECT_LE(plateRect.x, firstLight.x);
        EXPECT_NEAR(plateRect.Max().x, firstLight.Max().x, 3);
    }
    {
        SCOPED_TRACE("the live timing");
        game.Open(Screens::kRaceStandings);
        ASSERT_TRUE(IsInTheSecondSector());
        expectFirstLightAlone(At(screen()->GetComponentsInChildren<StandingsPanel>(), place)->GetGameObject());
    }
}

TEST_F(RaceScreenTest, ACarsRowGivesNoGapToACarThatHasRetiredBehindIt) {
    StartRace();
    // Every other car breaks down, so that the team's two race on alone with only retired cars behind them.
    const auto isRacing = [](const DriverCar* car) { return !car->drivingStateMachine->IsInRetirementStates(); };
    game.WaitFor(
        [&] {
            bool anyRacing = false;
            for (DriverCar* other : Session().cars) {
                if (other->IsPlayerCar() || !isRacing(other)) continue;
                other->timeCosts->carCondition.ApplyWear(1);
                anyRacing = true;
            }
            game.AnswerPopups();
            return !anyRacing;
        },
        "the other cars to retire");
    game.StepSeconds(1.5f);
    const int seat = GetCar(0).GetPosition() < GetCar(1).GetPosition() ? 1 : 0;
    const DriverCar& car = GetCar(seat);
    ASSERT_EQ(car.carAhead.Get(), &GetCar(1 - seat));
    ASSERT_TRUE(car.carBehind && !isRacing(car.carBehind.Get()));

    const GameObject& row = CarRow(seat);
    const auto text = [&](std::string_view name) {
        return Required(row.FindChild(name)).GetComponent<Label>()->GetText();
    };
    EXPECT_EQ(text("gapBehind"), UiPalette::MinusText);
    EXPECT_NE(text("gapAhead"), UiPalette::MinusText) << "the team-mate ahead is still racing";
}

// A car's row gives the gaps that the running order gives: the one behind as the car behind timed it, not the one left
// by a car that has since passed, and none to or from a car passed since it was timed.
TEST_F(RaceScreenTest, ACarsRowGivesTheGapsOfTheCarsNowBesideIt) {
    const GameObject& row = StartRaceAndHoldIt();
    DriverCar& car = GetCar(0);
    ASSERT_TRUE(car.carAhead && car.carBehind);
    DriverCar& ahead = *car.carAhead;
    DriverCar& behind = *car.carBehind;
    ASSERT_EQ(ahead.lapTiming->GetLapCount(), car.lapTiming->GetLapCount());
    ASSERT_EQ(behind.lapTiming->GetLapCount(), car.lapTiming->GetLapCount());
    const auto text = [&](std::string_view name) {
        game.StepSeconds(1.5f);  // The gaps refresh every second.
        return Required(row.FindChild(name)).GetComponent<Label>()->GetText();
    };
    car.lapTiming->gapAhead = 1.4f;
    car.lapTiming->gapBehind = 0.2f;  // Left by a car that has passed, and now runs ahead.
    behind.lapTiming->gapAhead = 25.3f;
    EXPECT_EQ(text("gapAhead"), GameUtility::FormatTimeGap(true, 1.4f));
    EXPECT_EQ(text("gapBehind"), GameUtility::FormatTimeGap(true, 25.3f));

    // The car behind came by the car's last point before it, and the car ahead by the car's own after it.
    Session().GetTimingPoint(behind.lapTiming->currentTimingPoint).RecordPassage(car);
    ahead.lapTiming->sessionTime = car.lapTiming->sessionTime + 1;
    Session().GetTimingPoint(car.lapTiming->currentTimingPoint).RecordPassage(ahead);
    EXPECT_EQ(text("gapBehind"), UiPalette::MinusText);
    EXPECT_EQ(text("gapAhead"), UiPalette::MinusText);
}

// A car that retires keeps its place in the running order until the cars behind it pass their next timing point, and
// the points time the running cars alone: the row gives the gaps to the running cars beyond it, and none while the
// last gap was still timed to the car that has stopped.
TEST_F(RaceScreenTest, ACarsRowGivesTheGapsToTheRunningCarsPastARetiredOne) {
    StartRaceAndHoldIt();
    const int seat = GetCar(0).GetPosition() > GetCar(1).GetPosition() ? 0 : 1;
    DriverCar& car = GetCar(seat);
    ASSERT_GT(car.GetPosition(), 2);
    ASSERT_TRUE(car.carBehind);
    DriverCar& stopped = *car.carAhead;
    DriverCar& running = *stopped.carAhead;
    DriverCar& behind = *car.carBehind;
    for (const DriverCar* other : {&stopped, &running, &behind})
        ASSERT_EQ(other->lapTiming->GetLapCount(), car.lapTiming->GetLapCount());
    const GameObject& row = CarRow(seat);
    const auto text = [&](std::string_view name) {
        game.StepSeconds(1.5f);  // The gaps refresh every second.
        return Required(row.FindChild(name)).GetComponent<Label>()->GetText();
    };
    // The stopped car passed the car's last point between the running car and the car.
    const float now = car.lapTiming->sessionTime;
    TimingPoint& point = Session().GetTimingPoint(car.lapTiming->currentTimingPoint);
    running.lapTiming->sessionTime = now - 3;
    point.RecordPassage(running);
    stopped.lapTiming->sessionTime = now - 2;
    point.RecordPassage(stopped);
    car.lapTiming->sessionTime = now;
    point.RecordPassage(car);
    stopped.drivingStateMachine->SwitchTo(DrivingStateId::Damaged);
    ASSERT_EQ(car.carAhead.Get(), &stopped) << "still in its place";
    EXPECT_EQ(text("gapAhead"), UiPalette::MinusText) << "timed to the car that has stopped";

    // At the next point the gap is to the running car.
    running.lapTiming->sessionTime = now + 1;
    point.RecordPassage(running);
    car.lapTiming->sessionTime = now + 8;
    point.RecordPassage(car);
    EXPECT_EQ(text("gapAhead"), GameUtility::FormatTimeGap(true, 7));

    // Seen from the car behind, with the stopped car put between the two: its gap is timed to the car.
    behind.lapTiming->currentTimingPoint = car.lapTiming->currentTimingPoint;
    behind.lapTiming->sessionTime = now + 12;
    point.RecordPassage(behind);
    behind.carAhead = &stopped;
    stopped.carBehind = &behind;
    stopped.carAhead = &car;
    car.carBehind = &stopped;
    EXPECT_EQ(text("gapBehind"), GameUtility::FormatTimeGap(true, 4));
}

// The notes under a row's tyre and fuel gauges reach over the gap between them, so the longest compound names
// and the fuel's unit must still leave each other room in every language.
TEST_F(RaceScreenTest, ACarsTyreNameAndFuelNoteStayApartInEveryLanguage) {
    const GameObject& row = StartRaceAndHoldIt();
    GameObject& tyreNote = NoteUnder(row, "tyrePanel");
    GameObject& fuelNote = NoteUnder(row, "fuelGauge");

    DriverCar& car = GetCar(0);
    const std::shared_ptr<TyreSet> fitted = car.pitState->current;
    const float tank = car.timeCosts->fuel.fuel;
    // The tank as it is, short of the flag, and one with laps to spare, which the fuel's note words differently.
    for (const bool spare : {false, true}) {
        if (spare) car.timeCosts->fuel.SetFuelForLaps(Session().totalLaps + 3);
        for (const Language language : kSupportedLanguages) {
            Localisation::SetLanguage(language);
            for (int compound = 0; compound < kTyreCompoundCount; ++compound) {
                car.pitState->current = TyreSet::Create(static_cast<TyreCompoundType>(compound));
                game.Step();
                const auto [tyreFrom, tyreTo] = InkOf(tyreNote);
                const auto [fuelFrom, fuelTo] = InkOf(fuelNote);
                EXPECT_LT(tyreTo, fuelFrom)
                    << Localisation::GetLanguageColumn() << " '" << Required(tyreNote.GetComponent<Label>()).GetText()
                    << "' and '" << Required(fuelNote.GetComponent<Label>()).GetText() << "'";
            }
        }
    }
    Localisation::SetLanguage(Language::English);
    car.pitState->current = fitted;
    car.timeCosts->fuel.fuel = tank;
}

// The style and engine buttons of a car's row name the mode it is in, in one short word each.
TEST_F(RaceScreenTest, ACarsStyleAndEngineButtonsNameEveryModeInEveryLanguage) {
    StartRaceAndHoldIt();
    CarTimeCosts& costs = *GetCar(0).timeCosts;
    const DrivingStyle style = costs.drivingStyle.style;
    const FuelMode engine = costs.fuel.mode;
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (int mode = 0; mode <= ToInt(FuelMode::Low); ++mode) {
            costs.drivingStyle.SetMode(static_cast<DrivingStyle>(mode));
            costs.fuel.SetMode(static_cast<FuelMode>(mode));
            game.Step();
            SCOPED_TRACE(fmt::format("{}, mode {}", GetLanguageName(language), mode));
            EXPECT_THAT(game.ClippedTexts("firstRow/instructions/buttons"), testing::IsEmpty());
            EXPECT_THAT(game.BrokenWords(), testing::IsEmpty());
        }
    }
    Localisation::SetLanguage(Language::English);
    costs.drivingStyle.SetMode(style);
    costs.fuel.SetMode(engine);
}

// The fuel gauge and the car's condition stand edge to edge too, with the style button right after them: every
// wording of the fuel's note must leave room for "needs repair" as well as for the plain caption.
TEST_F(RaceScreenTest, ACarsFuelNoteAndConditionNoteStayApartInEveryLanguage) {
    const GameObject& row = StartRaceAndHoldIt();
    GameObject& fuelNote = NoteUnder(row, "fuelGauge");
    GameObject& conditionNote = NoteUnder(row, "conditionGauge");
    const float button = Required(row.FindChild("styleButton")).GetRect().GetScreenRect().x;
    constexpr float kSpace = 4;  // Points between the two notes, so that they read as two.

    DriverCar& car = GetCar(0);
    FuelTimeCost& fuel = car.timeCosts->fuel;
    CarConditionTimeCost& health = car.timeCosts->carCondition;
    const float tank = fuel.fuel;
    const bool refuels = fuel.refuellingAllowed;
    const FuelMode engine = fuel.mode;
    const float condition = health.condition;
    // Laps of fuel for the rest of the race: a part of it, past the flag, half a lap; then without refuelling, short of
    // the flag, and with laps to spare in a frugal engine mode.
    const int beyondFlag = Session().totalLaps + 3;
    const struct {
        bool refuelling;
        int laps;
        FuelMode mode;
    } tanks[] = {{true, 5, engine},
                 {true, beyondFlag, engine},
                 {true, 1, engine},
                 {false, 2, engine},
                 {false, beyondFlag, FuelMode::Low}};
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (const auto& [refuelling, laps, mode] : tanks) {
            for (const float worn : {0.9f, 0.3f}) {
                fuel.refuellingAllowed = refuelling;
                fuel.SetMode(mode);
                fuel.SetFuelForLaps(laps, Session().totalLaps);
                if (laps == 1) fuel.fuel /= 2;
                health.condition = worn;
                game.Step();
                const auto [fuelFrom, fuelTo] = InkOf(fuelNote);
                const auto [conditionFrom, conditionTo] = InkOf(conditionNote);
                const std::string texts = fmt::format("{} '{}' and '{}'", Localisation::GetLanguageColumn(),
                                                      Required(fuelNote.GetComponent<Label>()).GetText(),
                                                      Required(conditionNote.GetComponent<Label>()).GetText());
                EXPECT_LT(fuelTo + kSpace, conditionFrom) << texts;
                EXPECT_LT(conditionTo, button) << texts;
            }
        }
    }
    Localisation::SetLanguage(Language::English);
    fuel.fuel = tank;
    fuel.refuellingAllowed = refuels;
    fuel.SetMode(engine);
    health.condition = condition;
}

// A row's strip names the gaps to the cars ahead and behind; a car laps down and a minute and more behind must
// still read as two captions and two values, apart from each other and from the sector lights.
TEST_F(RaceScreenTest, ACarsLongestGapsStayApartFromTheirCaptionsInEveryLanguage) {
    const GameObject& row = StartRaceAndHoldIt();
    const std::array<GameObject*, 4> strip{
        &Required(row.FindChild("aheadCaption")), &Required(row.FindChild("gapAhead")),
        &Required(row.FindChild("behindCaption")), &Required(row.FindChild("gapBehind"))};
    const float lights = Required(row.FindChild("raceSectors")).GetRect().GetScreenRect().x;
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        game.Step();
        TextArgs::number = 4;
        Required(strip[1]->GetComponent<Label>()).SetText(Localisation::GetText("Race.Gap.Lap.Many"));
        Required(strip[3]->GetComponent<Label>()).SetText("+105,0");
        float end = -1e6f;
        for (GameObject* text : strip) {
            const auto [from, to] = InkOf(*text);
            EXPECT_LT(end, from) << Localisation::GetLanguageColumn() << " '"
                                 << Required(text->GetComponent<Label>()).GetText() << "'";
            end = to;
        }
        EXPECT_LT(end, lights) << Localisation::GetLanguageColumn();
    }
    Localisation::SetLanguage(Language::English);
}

// A tag with its words reaches across the gap to the panels beside the list, whatever the words, so it may stand
// there only below the session header; beside the header a compact tag has to fit into the gap. A line that is
// itself below the header keeps its words, hanging from the line where standing on it would reach the header.
TEST_F(RaceScreenTest, ASponsorTagOnAnyLineOfTheRunningOrderStaysClearOfTheHeader) {
    StartRace();
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const Rect header =
        Required(screen.GetComponentInChildren<SessionHeader>()).GetGameObject().GetRect().GetScreenRect();
    const auto markers = Required(screen.GetComponentInChildren<CarStatusList>())
                             .GetGameObject()
                             .GetComponentsInChildren<SponsorTargetMarker>();
    ASSERT_EQ(markers.size(), 20u);
    const auto overlapsAcross = [&](const Rect& tag) {
        return tag.y < header.y + header.height && header.y < tag.y + tag.height;
    };
    int withWords = 0;
    for (SponsorTargetMarker* marker : markers) {
        GameObject& object = marker->GetGameObject();
        const Rect line = object.GetRect().GetScreenRect();
        EXPECT_TRUE(overlapsAcross(line) || !object.GetProperty("compact").ToBool()) << "the line at " << line.y;
        if (object.GetProperty("compact").ToBool()) {
            const Rect tag = Required(object.FindChild("compactTag")).GetRect().GetScreenRect();
            EXPECT_FALSE(overlapsAcross(tag) && tag.x < header.x + header.width && header.x < tag.x + tag.width)
                << tag.y;
        } else {
            ++withWords;
            EXPECT_FALSE(overlapsAcross(Required(object.FindChild("tag")).GetRect().GetScreenRect()));
        }
    }
    EXPECT_GT(withWords, 15) << "the lines below the header keep their words";
}

// The card of the pole-sitter or the winner stands for a few seconds below the header, beside the top of the running
// order, and no sponsor's tag in its way may cover it, in any language.
TEST_F(RaceScreenTest, ASponsorTagGivesWayToThePoleSittersCard) {
    game.FastForward(4000);
    game.AnswerPopups();
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    GameObject& leaderCard = Required(screen.FindChild("leaderCard"));
    GameObject& card = Required(leaderCard.FindChild("body"));
    const auto markers = Required(screen.GetComponentInChildren<CarStatusList>())
                             .GetGameObject()
                             .GetComponentsInChildren<SponsorTargetMarker>();
    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        for (SponsorTargetMarker* marker : markers) marker->SetActive(true);  // As if the target were on every line.
        game.Step();
        ASSERT_TRUE(card.IsActiveInHierarchy());
        ASSERT_TRUE(leaderCard.GetProperty("settled").ToBool());
        const Rect cardRect = card.GetRect().GetScreenRect();
        for (SponsorTargetMarker* marker : markers) {
            GameObject& object = marker->GetGameObject();
            const bool compact = object.GetProperty("compact").ToBool();
            const Rect tag = Required(object.FindChild(compact ? "compactTag" : "tag")).GetRect().GetScreenRect();
            EXPECT_FALSE(tag.x < cardRect.x + cardRect.width && cardRect.x < tag.x + tag.width &&
                         tag.y < cardRect.y + cardRect.height && cardRect.y < tag.y + tag.height)
                << GetLanguageName(language) << " the line at " << tag.y;
        }
    }
    Localisation::SetLanguage(Language::English);
}

TEST_F(RaceScreenTest, TheLiveTimingDimsACarInThePitsAndGivesItNoGaps) {
    StartRace();
    PitWallActions::CallStop(game, 0);
    const auto isInPits = [] {
        const CarCategory category = GetCar(0).sessionStateMachine->GetCategory();
        return category == CarCategory::PitLane || category == CarCategory::Box;
    };
    game.WaitFor(isInPits, "the stop", 300);
    const auto lines = OpenLiveTiming();
    const auto lineOf = [&](const DriverCar& car) -> GameObject& {
        return At(lines, car.GetPosition() - 1)->GetGameObject();
    };
    const auto text = [](const GameObject& line, std::string_view name) {
        return Required(Required(line.FindChild(name)).GetComponent<Label>()).GetText();
    };
    ASSERT_NE(GetCar(0).GetPosition(), 1);
    const GameObject& pitting = lineOf(GetCar(0));
    EXPECT_EQ(pitting.GetProperty("opacity").ToFloat(), 0.5f);
    EXPECT_EQ(text(pitting, "leaderGapText"), UiPalette::MinusText);
    EXPECT_EQ(text(pitting, "aheadGapText"), UiPalette::MinusText);

    const DriverCar& teamMate = GetCar(1);  // Still out on the track.
    ASSERT_TRUE(teamMate.GetPosition() != 1 && !teamMate.sessionStateMachine->IsInPitCategory());
    EXPECT_EQ(lineOf(teamMate).GetProperty("opacity").ToFloat(), 1);
    EXPECT_NE(text(lineOf(teamMate), "leaderGapText"), UiPalette::MinusText);
}

// Off the grid a car has no gaps until it passes its first timing point: the live timing gives it none, as the running
// order beside the track does, rather than a row of +0.000 behind the leader.
TEST_F(RaceScreenTest, TheLiveTimingGivesACarNotYetTimedNoGaps) {
    StartRace();
    const auto lines = OpenLiveTiming();
    const std::vector<Ref<DriverCar>>& order = Session().cars;
    DriverCar& untimed = *order.at(2);
    const DriverCar& timed = *order.at(3);
    untimed.lapTiming->gapToLeader = untimed.lapTiming->gapAhead = 0;
    ASSERT_NE(timed.lapTiming->gapToLeader, 0);
    game.StepSeconds(1.1f);  // The list's next refresh.

    const auto text = [&](int index, std::string_view name) { return GetLineText(*At(lines, index), name); };
    EXPECT_EQ(text(2, "leaderGapText"), UiPalette::MinusText);
    EXPECT_EQ(text(2, "aheadGapText"), UiPalette::MinusText);
    EXPECT_NE(text(3, "leaderGapText"), UiPalette::MinusText);
}

// The running order beside the track and the car's own row give a car no gap while it drives down the pit lane or
// stands in its box, on its first lap as on any other; the row shows its times in the pits instead.
TEST_F(RaceScreenTest, TheRunningOrderAndTheCarsRowGiveACarInThePitsNoGap) {
    StartRace();
    PitWallActions::CallStop(game, 0);
    game.WaitFor([] { return GetCar(0).sessionStateMachine->IsInPitCategory(); }, "the stop", 300);
    game.StepSeconds(0.6f);  // The list's next refresh.
    ASSERT_TRUE(GetCar(0).sessionStateMachine->IsInPitCategory());
    ASSERT_EQ(GetCar(0).lapTiming->GetLapCount(), 0) << "still on the first lap";

    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto lines = Required(screen.GetComponentInChildren<CarStatusList>())
                           .GetGameObject()
                           .GetComponentsInChildren<CarStatusPanel>();
    const auto gapOf = [&](const DriverCar& car) {
        const GameObject& line = At(lines, car.GetPosition() - 1)->GetGameObject();
        return Required(Required(line.FindChild("gapText")).GetComponent<Label>()).GetText();
    };
    ASSERT_NE(GetCar(0).GetPosition(), 1);
    EXPECT_EQ(gapOf(GetCar(0)), UiPalette::MinusText);
    const DriverCar& teamMate = GetCar(1);  // Still out on the track.
    ASSERT_TRUE(teamMate.GetPosition() != 1 && !teamMate.sessionStateMachine->IsInPitCategory());
    EXPECT_NE(gapOf(teamMate), UiPalette::MinusText);

    const auto rowShows = [](int seat, std::string_view part) {
        return Required(CarRow(seat).FindChild(part)).IsActiveSelf();
    };
    EXPECT_FALSE(rowShows(0, "raceTiming")) << "the gaps ahead and behind";
    EXPECT_TRUE(rowShows(0, "pitWidget"));
    const bool lapBadge = rowShows(1, "sessionBest") || rowShows(1, "personalBest");  // Stands in for the gaps.
    EXPECT_NE(rowShows(1, "raceTiming"), lapBadge) << "the team-mate out on the track";
}

// In qualifying a car's gap in the running order is that of its best lap, so it stays while the car drives back down
// the pit lane after its run.
TEST_F(RaceScreenTest, TheRunningOrderKeepsAQualifyingCarsGapInThePitLane) {
    DriverCar& car = GetCar(0);
    PitWallActions::SendOut(game, 0);
    game.WaitFor([&] { return car.lapTiming->bestLap && car.sessionStateMachine->IsInPitLaneOrBox(); },
                 "back in the pit lane with a time", 600);
    Clock().Pause(PauseReason::Player);  // Held there while the list refreshes.
    game.StepSeconds(1.1f);
    ASSERT_TRUE(car.sessionStateMachine->IsInPitLaneOrBox());

    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const auto lines = Required(screen.GetComponentInChildren<CarStatusList>())
                           .GetGameObject()
                           .GetComponentsInChildren<CarStatusPanel>();
    const GameObject& line = At(lines, car.GetPosition() - 1)->GetGameObject();
    const std::string expected = car.GetPosition() == 1
                                     ? GameUtility::FormatLapTime(false, car.lapTiming->GetBestLapTime())
                                     : GameUtility::FormatTimeGap(false, car.lapTiming->gapToLeader);
    EXPECT_EQ(Required(Required(line.FindChild("gapText")).GetComponent<Label>()).GetText(), expected);
}

// The live timing's lines are full from the team's name to the gap, so the sponsor's tag must fit between them on
// whichever line the target falls, beside the longest team names of the series.
TEST_F(RaceScreenTest, ASponsorTagInTheLiveTimingLeavesTheTeamAndTheGapReadable) {
    StartRace();
    game.Open(Screens::kRaceStandings);
    const auto markers =
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<SponsorTargetMarker>();
    ASSERT_EQ(markers.size(), 20u);
    for (SponsorTargetMarker* marker : markers) marker->SetActive(true);  // As if the target were on every line.
    game.Step();

    // The stretch of a line that its text covers, in screen points.
    constexpr int kAlignRight = 2;  // The scene's flag for right-aligned text.
    const auto inkOf = [](GameObject& text) {
        const Rect rect = text.GetRect().GetScreenRect();
        const float ink = Required(text.GetComponent<Label>()).GetPreferredSize().x * rect.width /
                          text.GetProperty("width").ToFloat();
        const bool alignedRight = text.GetProperty("horizontalAlignment").ToInt() == kAlignRight;
        return std::pair{alignedRight ? rect.x + rect.width - ink : rect.x,
                         alignedRight ? rect.x + rect.width : rect.x + ink};
    };
    for (SponsorTargetMarker* marker : markers) {
        GameObject& object = marker->GetGameObject();
        GameObject& line = Required(object.GetParent());
        const Rect tag = Required(object.FindChild(object.GetProperty("compact").ToBool() ? "compactTag" : "tag"))
                             .GetRect()
                             .GetScreenRect();
        for (const char* name : {"teamText", "leaderGapText"}) {
            GameObject& text = Required(line.FindChild(name));
            const auto [from, to] = inkOf(text);
            EXPECT_FALSE(tag.x < to && from < tag.x + tag.width)
                << name << " '" << Required(text.GetComponent<Label>()).GetText() << "'";
        }
    }
}

// A sector that is neither a best lap's nor the session's is lit white, on the player's white lines as on the others.
TEST_F(RaceScreenTest, ThePlayersLinesInTheRunningOrderShowEvenWhiteSectorLights) {
    game.FastForward(200);  // Both cars out on a flying lap.
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const GameObject& order = Required(screen.GetComponentInChildren<CarStatusList>()).GetGameObject();
    int shown = 0;
    for (const CarStatusPanel* line : order.GetComponentsInChildren<CarStatusPanel>()) {
        const GameObject* lights = line->GetGameObject().FindChild("sectorLights");
        if (!line->GetGameObject().GetProperty("highlighted").ToBool() || !lights->IsActiveInHierarchy()) continue;
        // Every light white and lit, the sectors still to be timed as well.
        for (Graphic* light : lights->GetComponentsInChildren<Graphic>()) {
            light->SetColour(UiPalette::TimingStatus1);
            light->SetEnabled(true);
        }
        for (const Graphic* light : lights->GetComponentsInChildren<Graphic>()) {
            const Rect rect = light->GetGameObject().GetRect().GetScreenRect();
            const float mark = game.ColourAt(rect.Center()).r;
            const float beside = game.ColourAt({rect.x - 1, rect.y + rect.height / 2}).r;
            EXPECT_GT(std::abs(mark - beside), 0.3f) << "the white light runs into the line at " << rect.y;
            ++shown;
        }
    }
    EXPECT_EQ(shown, 6) << "three lights for each of the player's cars";
}

// The labels float over the track beneath the panels, which must hide them wholly where they stand over one.
TEST_F(RaceScreenTest, ACarsLabelDoesNotShowThroughAPanelThatStandsOverIt) {
    StartRace();
    Clock().Pause(PauseReason::Player);
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    CarInfoMarker* marker = nullptr;
    for (CarInfoMarker* each : screen.GetComponentsInChildren<CarInfoMarker>()) {
        if (each->IsActiveAndEnabled()) marker = each;
    }
    ASSERT_TRUE(marker);
    GameObject& label = Required(marker->GetGameObject().FindChild("statusPanel"));
    const Vector2 lift =
        label.GetRect().GetScreenRect().Center() - marker->GetGameObject().GetRect().GetScreenPosition();
    const auto drawLabelAt = [&](Vector2 centre) {
        marker->MoveTo(centre - lift);
        game.Draw();
        return label.GetRect().GetScreenRect();
    };
    const auto sample = [&](const Rect& rect) {
        std::vector<Color> colours;
        for (int i = 1; i < 12; ++i) {
            for (int j = 1; j < 4; ++j)
                colours.push_back(game.ColourAt({rect.x + rect.width * i / 12, rect.y + rect.height * j / 4}));
        }
        return colours;
    };

    for (const char* panel : {"firstRow", "secondRow", "runningOrder"}) {
        const Rect under = drawLabelAt(Required(screen.FindChild(panel)).GetRect().GetScreenRect().Center());
        const std::vector<Color> withLabel = sample(under);
        drawLabelAt({-1000, -1000});
        const std::vector<Color> without = sample(under);
        float largest = 0;
        for (std::size_t i = 0; i < without.size(); ++i) {
            largest = std::max({largest, std::abs(withLabel[i].r - without[i].r),
                                std::abs(withLabel[i].g - without[i].g), std::abs(withLabel[i].b - without[i].b)});
        }
        EXPECT_LT(largest, 0.01f) << panel;
    }
}

// A team that starts in the middle of the field, away from the first lines of the running order.
class MidfieldRaceScreenTest : public RaceScreenTest {
protected:
    void SetUp() override { game.StartSingleEvent(5); }
};

// The light under the player's lines is drawn apart from the lines, beneath all of them.
TEST_F(MidfieldRaceScreenTest, TheRunningOrderLightsThePlayersLinesAndNoOthers) {
    StartRace();
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const GameObject& order = Required(screen.GetComponentInChildren<CarStatusList>()).GetGameObject();
    for (const float seconds : {0.0f, 60.0f}) {
        game.FastForward(seconds);
        int lit = 0;
        for (const CarStatusPanel* line : order.GetComponentsInChildren<CarStatusPanel>()) {
            if (!line->IsActiveAndEnabled()) continue;
            const Rect rect = line->GetGameObject().GetRect().GetScreenRect();
            // Left of the place, where only the line's background shows.
            const bool showsLight = game.ColourAt({rect.x + 3, rect.y + rect.height / 2}).r > 0.7f;
            EXPECT_EQ(showsLight, line->GetGameObject().GetProperty("highlighted").ToBool()) << rect.y;
            lit += showsLight;
        }
        EXPECT_EQ(lit, 2) << seconds;
    }
}

// A weekend at Lantern Quay, which races after dark.
class NightRaceScreenTest : public RaceScreenTest {
protected:
    static constexpr int kLanternQuayCircuit = 38;

    void SetUp() override { game.StartSingleEvent(1, kLanternQuayCircuit); }
};

/// The header's word for a clear, dry sky, and whether its icon draws the moon.
std::pair<bool, bool> ShowsSunnyAndMoon(GameDriver& game) {
    game.Click("pauseButton");  // So that the weather holds still.
    SessionWeather& weather = *RaceSession::Current().weather;
    weather.firstLevel = RainLevel::None;
    weather.secondLevel = SkyLevel::Clear;
    game.StepSeconds(1);
    const GameObject& icon =
        Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("skyIcon"));
    return {game.Shows("Sunny"), icon.GetProperty("night").ToBool()};
}

TEST_F(RaceScreenTest, AClearSkyAtADayRaceIsSunny) {
    StartRace();
    EXPECT_EQ(ShowsSunnyAndMoon(game), std::pair(true, false));
}

TEST_F(NightRaceScreenTest, AClearSkyAtANightRaceIsClearUnderTheMoon) {
    StartRace();
    EXPECT_EQ(ShowsSunnyAndMoon(game), std::pair(false, true));
    EXPECT_TRUE(game.Shows("Clear"));
}

TEST_F(RaceScreenTest, FlagNoticesCountDownAndALocalYellowTakesItselfAway) {
    StartRace();
    EXPECT_TRUE(game.Shows("Leading")) << "the leader is shown while the race runs";
    EXPECT_TRUE(game.Shows(Session().GetLeader()->driver->lastName));
    game.Click("pauseButton");

    Session().SetState(SessionState::Stoppage);
    float& secondsLeft = Session().raceControl.incidentControl.stoppageTimeLeft;
    for (const auto& [seconds, text] :
         {std::pair{1.5f, "Racing resumes in 1 s"}, {1.0f, "Racing resumes in 1 second"}}) {
        secondsLeft = seconds;
        game.StepSeconds(0.5f);
        EXPECT_TRUE(game.Shows(text)) << seconds;
    }

    Session().SetState(SessionState::LocalYellow);
    game.StepSeconds(1);
    EXPECT_TRUE(game.Shows("Yellow flag"));
    game.StepSeconds(6);
    EXPECT_FALSE(game.Shows("Yellow flag"));
}

/// In every language, a long name and the badge beside it stand whole on a car's line of the running order; a
/// finished car's badge, a flag, has no word.
void ExpectNameAndBadgeWhole(GameDriver& game, const std::string& name, const char* badgeKey) {
    for (const Language language : kSupportedLanguages) {
        SCOPED_TRACE(GetLanguageName(language));
        Localisation::SetLanguage(language);
        game.StepSeconds(1);  // The list writes its lines twice a second.
        std::vector<std::string> texts{name};
        if (badgeKey) texts.push_back(Localisation::GetText(badgeKey));
        const std::vector<std::string> clipped = game.ClippedTexts();
        for (const std::string& text : texts) {
            EXPECT_TRUE(game.Shows(text)) << text;
            EXPECT_THAT(clipped, testing::Not(testing::Contains(testing::HasSubstr(text))));
        }
    }
    Localisation::SetLanguage(Language::English);
}

// A car in the pit lane has no gap to give, so its badge stands in its place and leaves a long name whole, in every
// language, even the long word for a repair.
TEST_F(RaceScreenTest, ACarInForARepairKeepsItsWholeNameInTheRunningOrder) {
    StartRace();
    DriverCar& car = GetCar(0);
    car.driver->lastName = "Vestergaard";
    PitWallActions::CallStop(game, 0, {}, true);
    while (!car.pitState->IsStopUnderWay()) game.FastForward(0.5f);
    Clock().Pause(PauseReason::Player);
    ASSERT_EQ(GetCarStatus(car), CarStatus::Repairing);
    ExpectNameAndBadgeWhole(game, car.driver->lastName, "Race.Badge.Repair");
}

// Every badge that a car out on the track can show beside its gap leaves a long name whole, in every language.
TEST_F(RaceScreenTest, ACarWithAGapKeepsItsWholeNameBesideEachBadge) {
    struct Case {
        CarStatus status;
        const char* badgeKey;
        std::function<void(DriverCar&)> bringAbout;
    };
    const auto drive = [](DrivingStateId id) {
        return [id](DriverCar& car) { car.drivingStateMachine->SwitchTo(id); };
    };
    const Case cases[] = {
        {CarStatus::Spinning, "Race.Badge.Spin", drive(DrivingStateId::Spin)},
        {CarStatus::LosingPace, "Race.Badge.Slow", drive(DrivingStateId::Battle)},
        {CarStatus::BlueFlag, "Race.Badge.BlueFlag", drive(DrivingStateId::BlueFlag)},
        {CarStatus::InLap, "Race.Badge.InLap", [](DriverCar& car) { car.lapTiming->currentLap->isInLap = true; }},
        {CarStatus::OutLap, "Race.Badge.OutLap", [](DriverCar& car) { car.lapTiming->currentLap->isOutLap = true; }},
        {CarStatus::Finished, nullptr, [](DriverCar& car) { car.lapTiming->finished = true; }},
    };
    StartRace();
    Clock().Pause(PauseReason::Player);
    // One of the player's own, its name in bold, and behind the leader, with a gap to give.
    DriverCar& car = GetCar(GetCar(0).GetPosition() == 1 ? 1 : 0);
    car.driver->lastName = "Vestergaard";
    for (const Case& each : cases) {
        SCOPED_TRACE(each.badgeKey ? each.badgeKey : "the chequered flag");
        each.bringAbout(car);
        car.lapTiming->gapToLeader = 48.6f;  // Half-way down the field, well into a race.
        ASSERT_EQ(GetCarStatus(car), each.status);
        ExpectNameAndBadgeWhole(game, car.driver->lastName, each.badgeKey);
        car.drivingStateMachine->SwitchTo(DrivingStateId::Racing);
        car.lapTiming->currentLap->isInLap = car.lapTiming->currentLap->isOutLap = false;
        car.lapTiming->finished = false;
    }
}

}  // namespace

}  // namespace undercut
