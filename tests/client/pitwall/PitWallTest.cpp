/*
 * Plays qualifying sessions and races through the player's own screens, and checks that the pit
 * wall's panels, the rows beside the track and the car model agree with one another. A typical
 * test brings a session to a known point with GoToGarage or GoToRace, opens the panel on a car,
 * clicks controls by name, and then reads both the labels and the model's fields. Two things move
 * time: game.Step and its kin step the whole game with its screens, while RunUntil steps the
 * session alone, so a test steps or opens a screen through game before it reads a label. The
 * session, the clock, the language and the text arguments are shared globals, so the order of
 * writes and reads matters throughout. The last test needs no game and checks the layout of the
 * stint bar by itself.
 */
#include <algorithm>

#include <fmt/format.h>

#include "base/Time.h"
#include "client/screens/race/control/PitFuelOption.h"
#include "client/screens/race/control/PitLapToggleGroup.h"
#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/control/RepairOption.h"
#include "client/screens/race/control/TyreChoiceOption.h"
#include "client/screens/race/views/StintBar.h"
#include "client/ui/navigation/ScreenNames.h"
#include "client/ui/navigation/UiManager.h"
#include "client/widgets/art/ChampionshipWidgets.h"
#include "client/widgets/race/FuelGauge.h"
#include "engine/Ui.h"
#include "engine/ui/Label.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionRunner.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tuning/DesignData.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/weather/SessionWeather.h"
#include "model/season/championship/Championship.h"
#include "model/text/TextArgs.h"
#include "support/game/GameTest.h"
#include "support/game/PitWallActions.h"
#include "text/Language.h"
#include "text/Localisation.h"
#include "text/NumberFormatting.h"
#include "text/TextUtility.h"

namespace undercut {

namespace {

using namespace PitWallActions;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The tests that use this team need a championship with refuelling, which
// RefuellingIsExplainedOncePerCareer asserts, and one of them needs its double points finale too.
// The helpers default to team 1, which the tests without refuelling race for.
constexpr int kRefuellingTeam = 11;
// Matched against what is on the screen as plain English text, so it can only be found while the
// language is English.
constexpr const char* kNoRunsYet = "No runs yet";

// Asks after one reason for a pause only. The screens over the track are expected to hold the race
// under this same reason, so the answer alone does not tell the player's pause from a screen's.
// The options screen's pause goes under PauseReason::Popup and is asked for separately.
bool IsPaused() {
    return Game::Current().clock->IsPausedBy(PauseReason::Player);
}

// Adds the ways into a session and the readers of the screen that several tests share. It keeps no
// state of its own: the readers look up the current screen at each call, so they have to be called
// while the screen they read is up.
class PitWallTest : public GameTest {
protected:
    /// Ends qualifying before anyone has run, which saves simulating it.
    void GoToGarage(int teamId = 1) {
        game.StartSingleEvent(teamId);
        // This writes to the session of the event just started, so it belongs after
        // StartSingleEvent and before FinishSession, which is then left with a tenth of a second
        // to play out.
        RaceSession::Current().timeLeft = 0.1f;
        game.FinishSession();
        game.ContinueTo(Screens::kPostRace);
    }

    /// A call for the first row's car opened on its radio; what the radio's header says the car is doing.
    std::string OpenCallOnTheRadio(DriverCar& car) {
        // The path and the row below are fixed to the first row, so the car has to be the one
        // shown there, as GetCar(0) is for both callers. A call for the other car would never
        // bring up the button that is waited for.
        RaceSession::Current().messageBoard.QueueForCar({"Copy that", &car, RacePopupStyle::Plain, RadioIcon::General});
        constexpr std::string_view kOpener = "firstRow/radio/radioButton";
        // The message is only queued here, so the game has to step before its button appears. The
        // check is an EXPECT because googletest's ASSERT macros can't be used in a function that
        // returns a value; if the wait fails, the code still goes on to the click.
        EXPECT_TRUE(game.StepUntil([&] {
            return std::ranges::any_of(game.Controls(),
                                       [&](const UiControl& control) { return control.path.ends_with(kOpener); });
        }));
        game.Click(kOpener);
        const GameObject& row =
            Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("firstRow"));
        return Required(Required(row.FindChild("headerText")).GetComponent<Label>()).GetText();
    }

    // Leaves the test on the first lap of the race, with the first car under way for more than 15
    // seconds of session time. Only that car is waited for. The lambda captures nothing and looks
    // the car up at each check.
    void GoToRace(int teamId = 1) {
        GoToGarage(teamId);
        StartRace(game);
        RunUntil([] { return GetCar(0).lapTiming->started && GetCar(0).lapTiming->sessionTime > 15; });
    }

    /// Runs the model with no orders but the test's own.
    static void RunUntil(const std::function<bool()>& condition, int mostSeconds = 300) {
        // The limit is in seconds of the session, not of real time. At 60 frames a second, for
        // example, the default of 300 would allow 18000 steps.
        const int kMostSteps = mostSeconds * Time::TargetFrameRate;
        // The screens over the track hold the race under this reason, and a race that stands still
        // would never meet the condition. The pause is not put back afterwards.
        Game::Current().clock->Resume(PauseReason::Player);
        // The condition is looked at before each step, so one that already holds runs nothing at
        // all. That is why a test that waits for a car to come back to its garage must first wait
        // for it to have left.
        for (int step = 0; step < kMostSteps && !condition(); ++step) {
            // No frame of the whole game runs here, so the length of the step is set by hand
            // before the session's two calls.
            GameClock::stepDelta = Time::FrameSeconds;
            SessionRunner::OnFrame();
            SessionRunner::Step();
        }
        // The condition is evaluated once more here, so it must have no side effects. A failed
        // ASSERT returns from this function only: the test is marked as failed, yet the calling
        // test runs on from the line after the call.
        ASSERT_TRUE(condition());
    }

    /// Opens the panel on a car whose stop is called, with wet tyres planned.
    void ChooseWetsAndOpen(DriverCar& car) {
        // The panel is opened on the car directly, and the step lets it come up before a tyre is
        // chosen on it. What is planned here has not been confirmed, so the callers can check what
        // back, cancel and confirm each make of it.
        RaceControlPanel::Open(car);
        game.Step();
        ChooseTyres(game, TyreOption::Wets);
        ASSERT_TRUE(car.pitState->IsTyreChangePlanned());
    }

    /// The line of the controls' description that shows a tyre option.
    std::string DescribeTyreOption(TyreOption option) const {
        // The space and the quote after the number end the name, so that option 1 does not match a
        // tyreOption10. The result runs from the option's name to the end of its line. On a last
        // line without a line break the subtraction still gives a length beyond the end, and
        // substr stops at the end of the text. An option that is not on the screen gives an empty
        // string, which a caller that checks for the absence of a text has to rule out first.
        const std::string controls = game.Describe();
        const auto line = controls.find("tyreOption" + std::to_string(static_cast<int>(option)) + " '");
        return line == std::string::npos ? "" : controls.substr(line, controls.find('\n', line) - line);
    }

    // Takes the first such group below the current screen, so it is for use while the panel that
    // plans a run is open. The reference belongs to that screen, and the tests ask again after
    // reopening the panel rather than keep it.
    static PitLapToggleGroup& GetRunLength() {
        return Required(
            UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<PitLapToggleGroup>());
    }
    /// The laps of fuel to spare at the flag that the race screen's row of the car in that seat gives.
    static float GetShownFuelMargin(int seat) {
        // Seat 0 is read from the first row and any other seat from the second. std::stof takes
        // the number at the start of the label and ignores what follows, so "-1.5 laps" would give
        // -1.5; a label that starts with no number makes it throw.
        const GameObject& row = Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild(
            seat == 0 ? "firstRow" : "secondRow"));
        const GameObject& gauge = Required(row.FindChild("fuelGauge"));
        return std::stof(Required(Required(gauge.FindChild("value")).GetComponent<Label>()).GetText());
    }
    // Like GetRunLength, this looks up the open panel's control at each call, so the planned laps
    // it gives are those of the panel now on the screen.
    static PitFuelOption& GetFuelOption() {
        return Required(
            UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentInChildren<PitFuelOption>());
    }
};

TEST_F(PitWallTest, AQualifyingRunGoesOutAsPlanned) {
    game.StartSingleEvent();
    const DriverCar& car = GetCar(0);
    Open(game, 0);
    ChooseTyres(game, TyreOption::Second);
    // Measured after the tyres are chosen, so that the run's length is the one thing that changes
    // before the second measurement.
    const float waitForOneLap = car.pitState->ComputeStopDuration(false);
    game.Click("laps2");
    EXPECT_EQ(car.pitState->fuelLaps, 5) << "the run's fuel is part of the plan as soon as it is chosen";
    const float perLap = DesignData::GetForGameLength().CarPerformance.Setup.PitstopTimeCostPerLapOfFuel;
    // Two timed laps are planned with five laps of fuel. The control shows the time that those
    // five laps cost, 5 * perLap, yet the stop itself is expected to take no longer for them.
    EXPECT_FLOAT_EQ(GetRunLength().GetTimeCost(), 5 * perLap);
    EXPECT_FLOAT_EQ(car.pitState->ComputeStopDuration(false), waitForOneLap) << "the fuel goes in as the car is set up";
    // A first press of the button turns to the next tab and sends nobody out. The second one,
    // after the set-up has been chosen, closes the panel and starts the run.
    game.Continue();
    EXPECT_FALSE(car.pitState->IsStopUnderWay()) << "the set-up tab comes first";
    EXPECT_TRUE(game.Shows(kNoRunsYet));
    game.Click("aero4");
    game.Click("gear0");
    // The click on aero4 is only a plan so far: the car keeps its setting of 2 until the work in
    // the garage is done, and the check after the wait finds 4. In the garage before a race the
    // same choice is made as soon as it is confirmed.
    EXPECT_EQ(car.pitState->aeroSetting, 2);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);

    // Tyres, set-up and fuel are all read after this wait, since the work on the car has to be
    // over for them to have changed.
    RunUntil([&] { return !car.pitState->IsStopUnderWay(); });
    EXPECT_EQ(car.pitState->GetTyres().compound, car.runState->strategy.GetCompoundForOption(TyreOption::Second));
    EXPECT_EQ(car.pitState->aeroSetting, 4);
    EXPECT_EQ(car.pitState->gearSetting, 0);
    EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), 5);
    EXPECT_EQ(car.runState->GetFinishLap(), 2);

    RunUntil([&] { return car.sessionStateMachine->IsState(CarSessionStateId::OnTrack); });
    // Opened through GetCar again because the local reference is const and the panel takes a car
    // that it can change.
    RaceControlPanel::Open(GetCar(0));
    game.Step();
    EXPECT_EQ(GetRunLength().GetTimedLaps(), 2) << "the next run is planned from the last one";
    // The text was seen on the set-up tab, so that tab has to be in front for its absence to mean
    // anything.
    game.Click("Tab:setupSection");
    EXPECT_FALSE(game.Shows(kNoRunsYet));
}

TEST_F(PitWallTest, EachRunIsPlannedAsLongAsTheRunBefore) {
    game.StartSingleEvent();
    const DriverCar& car = GetCar(0);
    // The shorter run comes second on purpose of the check: a panel that kept the longest run, or
    // the first one, would still show 2 in the second pass.
    for (const int laps : {2, 1}) {
        SCOPED_TRACE(laps);
        RaceControlPanel::Open(GetCar(0));
        game.Step();
        game.Click(fmt::format("laps{}", laps));
        Confirm(game);
        // The car is idle in its garage before it leaves, so a wait for Idle alone would be over
        // at once. Seeing the car on the track first makes the next wait last until it has come
        // back, for which it gets 600 seconds instead of 300.
        RunUntil([&] { return car.sessionStateMachine->IsState(CarSessionStateId::OnTrack); });
        RunUntil([&] { return car.sessionStateMachine->IsState(CarSessionStateId::Idle); }, 600);
        RaceControlPanel::Open(GetCar(0));
        game.Step();
        EXPECT_EQ(GetRunLength().GetTimedLaps(), laps) << "after " << car.lapTiming->GetLapCount() << " laps in all";
        // Closes the panel without sending the car out, so that the next pass opens it afresh and
        // plans its own run.
        game.Click("Cancel");
    }
}

// The flag calls in a car that is out on the track; one parked in its garage is in already, and its radio says so.
TEST_F(PitWallTest, TheFlagCallsInOnlyACarThatIsOutOnTheTrack) {
    game.StartSingleEvent();
    DriverCar& parked = GetCar(0);
    DriverCar& running = GetCar(1);
    SendOut(game, 1);
    // Both halves are needed: the car must have started its timing and be out on the track, so
    // that the flag below finds one car running and the other parked.
    RunUntil(
        [&] { return running.lapTiming->started && running.sessionStateMachine->IsState(CarSessionStateId::OnTrack); });
    // One second is too short for the running car to get round, so the flag falls while it is
    // still out. The parked car counts as finished at that moment, and the running one only later,
    // which the two waits tell apart.
    RaceSession::Current().timeLeft = 1;
    RunUntil([&] { return parked.lapTiming->finished; });
    ASSERT_TRUE(parked.sessionStateMachine->IsState(CarSessionStateId::Idle));
    ASSERT_FALSE(running.lapTiming->finished) << "it is still out on the track";
    game.Step();
    EXPECT_FALSE(parked.runState->IsHeadingIn());

    EXPECT_EQ(OpenCallOnTheRadio(parked), "In garage");
    game.Click("replyButton");

    // The session's time is long up by now. What is waited for is this car's own finish, and only
    // after it is the car expected to be heading in.
    RunUntil([&] { return running.lapTiming->finished; });
    EXPECT_TRUE(running.runState->IsHeadingIn());
    EXPECT_FALSE(parked.runState->IsHeadingIn());
}

// A car that has taken the race's flag drives on to the pits, yet its radio says that it has finished, as its row does.
TEST_F(PitWallTest, TheRadioOfACarPastTheRacesFlagSaysItHasFinished) {
    GoToRace();
    DriverCar& car = GetCar(0);
    // The race now ends when the car next completes a lap. With no lap counted yet, for instance,
    // it becomes a race of one lap.
    RaceSession::Current().totalLaps = car.lapTiming->GetLapCount() + 1;
    RunUntil([&] { return car.lapTiming->finished; });
    // Both things are true of the car at this point, finished and heading in, so the header has to
    // prefer the first. Without this check the next one could pass on a car that had only one
    // thing to say.
    ASSERT_TRUE(car.runState->IsHeadingIn()) << "the flag calls it in";

    EXPECT_EQ(OpenCallOnTheRadio(car), Localisation::GetText("Race.Row.Finished"));
}

TEST_F(PitWallTest, ScreensOverTheTrackLiftOnlyTheirOwnPause) {
    game.StartSingleEvent();
    // Four screens and two states of the clock make eight passes. A screen that just lifted the
    // pause on closing would pass when the race was running and fail when the player had already
    // paused it.
    for (const auto screen :
         {Screens::kRaceControl, Screens::kTyreSelection, Screens::kWeatherForecast, Screens::kEventInfo}) {
        for (const bool wasPaused : {false, true}) {
            SCOPED_TRACE(screen);
            wasPaused ? Game::Current().clock->Pause(PauseReason::Player)
                      : Game::Current().clock->Resume(PauseReason::Player);
            // The screen is opened by its name, which carries no car with it, so the car that the
            // control panel works on is set beforehand.
            RaceControlPanel::set_SelectedCar(&GetCar(0));
            game.Open(screen);
            game.Step();
            EXPECT_TRUE(IsPaused());
            game.Back();
            EXPECT_EQ(game.GetScreenName(), Screens::kRace);
            EXPECT_EQ(IsPaused(), wasPaused);
        }
    }
}

// A single event is no finale, so the event's rules do not promise the double points that its championship gives at the
// last round of a season.
TEST_F(PitWallTest, ASingleEventsRulesGiveNoDoublePointsFinale) {
    game.StartSingleEvent(kRefuellingTeam);
    const Championship& championship = Game::PlayerChampionship();
    // With the rule off, a "No" on the screen would prove nothing. The rule is on and the season
    // has one event, so round 0 is also the last round, and still its multiplier has to be 1.
    ASSERT_TRUE(championship.rules.doublePointsFinale);
    ASSERT_EQ(championship.GetEventCount(), 1);
    EXPECT_EQ(championship.GetPointsMultiplier(0), 1);

    game.Open(Screens::kEventInfo);
    game.Step();
    const auto text = [](const GameObject& row, std::string_view name) {
        return Required(Required(row.FindChild(name)).GetComponent<Label>()).GetText();
    };
    const auto rows =
        UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<ChampionshipRuleRow>();
    // The row is found by its label, compared with the rule's name in the current language, so the
    // order of the rows does not matter.
    const auto row = std::ranges::find_if(rows, [&](const ChampionshipRuleRow* rule) {
        return text(rule->GetGameObject(), "labelText") ==
               Localisation::GetEnumText(ChampionshipRuleKind::DoublePoints);
    });
    // An ASSERT, because the next line dereferences the iterator and must not do so at the end of
    // the list.
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(text((*row)->GetGameObject(), "valueText"), Localisation::GetText("Common.No"));
}

// The weather screen writes the water that each tread is made for as the tyre cards of the pit screen write it, in the
// language's own way: French sets a space before the percent sign.
TEST_F(PitWallTest, TheWeatherScreenWritesATreadsWaterAsThePitScreenDoes) {
    game.StartSingleEvent();
    // The language is changed before the screen opens, so that the screen writes its texts in
    // French from the start.
    Localisation::SetLanguage(Language::French);
    game.Open(Screens::kWeatherForecast);
    game.Step();
    const TyreSettings& tyres = DesignData::Current().Tyre;
    // The settings hold shares of one and the text wants whole percentages, so 0.25 would become
    // 25. Both arguments are globals that GetText reads, so they are set after the game has
    // stepped and right before the text is asked for.
    TextArgs::number = Math::RoundToInt(100 * tyres.MinLightTreadSurfaceWaterRange);
    TextArgs::number2 = Math::RoundToInt(100 * tyres.MaxLightTreadSurfaceWaterRange);
    const std::string cardText = Localisation::GetText("PitWall.Tyre.WaterRange");
    const GameObject& row =
        Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("intermediates"));
    EXPECT_EQ(Required(Required(row.FindChild("range")).GetComponent<Label>()).GetText(), cardText);
    // The language outlives the screen, and other tests look for English words, so it is put back
    // at the end.
    Localisation::SetLanguage(Language::English);
}

TEST_F(PitWallTest, TheMenuAndTheOptionsLiftOnlyTheirOwnPause) {
    game.StartSingleEvent();
    GameClock& clock = *Game::Current().clock;
    // The pass with the race already paused comes last, so the player's pause still holds when the
    // options are opened after the loop. That is why only the popup's reason is checked there.
    for (const bool wasPaused : {false, true}) {
        SCOPED_TRACE(wasPaused);
        wasPaused ? clock.Pause(PauseReason::Player) : clock.Resume(PauseReason::Player);
        game.Click("menuButton");
        EXPECT_TRUE(IsPaused());
        // Its way back says whether it sets the race going.
        const std::vector<UiControl> controls = game.Controls();
        // The slash keeps out a control whose name merely ends in the same word.
        const auto hide = std::ranges::find_if(
            controls, [](const UiControl& control) { return control.path.ends_with("/hideButton"); });
        ASSERT_NE(hide, controls.end());
        // The label tells what closing the menu will do: with the player's own pause underneath,
        // the race stays still, so the button offers to close and not to resume.
        EXPECT_EQ(hide->label, wasPaused ? "Close" : "Resume");
        game.Click("hideButton");
        EXPECT_EQ(IsPaused(), wasPaused);
    }
    game.Click("menuButton");
    game.Click("optionsButton");
    EXPECT_TRUE(clock.IsPausedBy(PauseReason::Popup));
    // One step back from the options leads to the race and not to the menu they were opened from,
    // and the pause that the options added goes with them.
    game.Back();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_FALSE(clock.IsPausedBy(PauseReason::Popup));
}

TEST_F(PitWallTest, RefuellingIsExplainedOncePerCareer) {
    constexpr const char* kTitle = "This series allows refuelling";
    game.StartCareer(kRefuellingTeam);
    ASSERT_TRUE(Game::PlayerChampionship().rules.refuelling);
    game.StartQualifying();
    RaceSession::Current().timeLeft = 0.1f;
    game.FinishSession();
    // On this way through a career the session's times come before the strategy screen, so one
    // more press is needed to get there.
    game.ContinueTo(Screens::kSessionTiming);
    game.Continue();
    ASSERT_EQ(game.GetScreenName(), Screens::kPostRace);
    EXPECT_TRUE(game.Shows(kTitle));
    game.Click("okButton");
    // The second gives the explanation time to leave the screen, and time to come back if it were
    // going to.
    game.StepSeconds(1);
    EXPECT_FALSE(game.Shows(kTitle));
    // Showing the same screen again is what could bring the explanation up a second time. The
    // check before it only shows that the button closed it.
    UiManager::get_Instance().ReshowCurrentScreen();
    game.StepSeconds(1);
    EXPECT_FALSE(game.Shows(kTitle));
}

TEST_F(PitWallTest, TheRaceStrategyShowsTheCarsAsTheyStartTheRaceNotAsQualifyingLeftThem) {
    // Both cars run in qualifying, so the sets and tanks it leaves them with are not those the race starts on.
    game.StartCareer(kRefuellingTeam);
    game.StartQualifying();
    SendOut(game, 0, TyreOption::First);
    SendOut(game, 1, TyreOption::First);
    game.FastForward(600);
    // If the running had left the set unworn, the checks for an unused set further down would pass
    // whatever the screen did.
    ASSERT_LT(GetCar(0).pitState->GetTyres().condition, 1) << "qualifying has worn the set";
    game.FinishSession();
    game.ContinueTo(Screens::kPostRace);
    ASSERT_EQ(GameStateManager::CurrentId(), GameStateId::SessionPrepare) << "the player first meets it on the grid";

    std::vector<std::string> lifeLines, fuelLines;
    for (const std::string& text : game.VisibleTexts()) {
        // The two kinds of line are told apart by their form: a tyre life is a range with an en
        // dash, such as "12–15 laps", and a fuel load reads like "20 of 34 laps". Both lists keep
        // the order in which the texts come, and the loop below relies on the first car's being
        // first.
        if (text.ends_with(" laps") && text.find("–") != std::string::npos) lifeLines.push_back(text);
        if (text.find(" of ") != std::string::npos && text.ends_with(" laps")) fuelLines.push_back(text);
    }
    // The sizes are asserted because the loop indexes both lists by seat.
    ASSERT_EQ(lifeLines.size(), 2U);
    ASSERT_EQ(fuelLines.size(), 2U);
    for (int seat = 0; seat < 2; ++seat) {
        SCOPED_TRACE(seat);
        const DriverCar& car = GetCar(seat);
        EXPECT_EQ(car.pitState->GetTyres().condition, 1) << "the race starts on an unused set";
        EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), car.timeCosts->fuel.maxLaps) << "and a full tank";
        EXPECT_EQ(fuelLines[seat],
                  fmt::format("{} of {} laps", car.timeCosts->fuel.maxLaps, RaceSession::Current().totalLaps));
        // The card of the first option is compared with the life of the fitted set, which only
        // makes sense if that set is of the first option's compound.
        ASSERT_EQ(car.pitState->GetTyres().compound, car.runState->strategy.GetCompoundForOption(TyreOption::First));
        Open(game, seat);
        // The spaces around the text keep a shorter number from matching inside a longer one, as
        // "2–15 laps" would inside "12–15 laps".
        EXPECT_THAT(DescribeTyreOption(TyreOption::First), HasSubstr(" " + lifeLines[seat] + " "))
            << "the set's life at the pace the car starts the race at";
        game.Click("Cancel");
    }
}

TEST_F(PitWallTest, ChoicesInTheGarageApplyAtOnceOrNotAtAll) {
    GoToGarage(kRefuellingTeam);
    const DriverCar& car = GetCar(1);
    // Later comparisons with this ask whether it is the very same set, not whether it is one of
    // the same compound.
    const auto fitted = car.pitState->current;
    const int tank = car.timeCosts->fuel.maxLaps;

    Open(game, 1);
    ChooseTyres(game, TyreOption::Wets);
    // Press reports whether the control could be pressed, so it serves here to ask whether more
    // fuel can be added.
    EXPECT_FALSE(game.Press("plusButton")) << "the tank is full";
    game.Click("minusButton");
    game.Click("Cancel");
    // Cancel has to undo both choices of this visit, the tyres and the lap of fuel. The load that
    // the race starts with, at the end of the test, shows that this lap stays undone.
    EXPECT_EQ(car.pitState->planned, fitted);
    EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), tank);

    Open(game, 1);
    game.Click("Tab:setupSection");
    game.Click("aero4");
    game.Click("Tab:instructionToggles");
    // Both of the other tabs have been visited by now, so one press confirms and closes the panel.
    game.Continue();
    ASSERT_EQ(game.GetScreenName(), Screens::kPostRace);
    EXPECT_EQ(car.pitState->aeroSetting, 4) << "yet it is made at once";

    Open(game, 1);
    // This lap and the one below are the two that the final check of tank - 2 counts. The press on
    // the same button in the first visit was cancelled. Between the two presses the main button
    // still reads "Next", and it turns to "Confirm changes" only after the other tabs have been
    // looked at.
    game.Click("minusButton");
    EXPECT_TRUE(game.Shows("Next")) << "the other tabs are still to come";
    game.Click("minusButton");
    game.Click("Tab:setupSection");
    game.Click("Tab:instructionToggles");
    game.Click("Tab:planSection");
    EXPECT_TRUE(game.Shows("Confirm changes"));
    ChooseStartTyres(game, 1, TyreOption::Wets);
    EXPECT_EQ(game.GetScreenName(), Screens::kPostRace);
    EXPECT_TRUE(game.Shows("Wet")) << "the strategy shows the new choice";
    StartRace(game);
    EXPECT_EQ(car.pitState->GetTyres().compound, TyreCompoundType::Wets);
    EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), tank - 2);
}

TEST_F(PitWallTest, ChoicesMadeInTheGarageComeBackWithASavedGame) {
    game.StartCareer(kRefuellingTeam);
    game.StartQualifying();
    RaceSession::Current().timeLeft = 0.1f;
    game.FinishSession();
    game.ContinueTo(Screens::kPostRace);
    Open(game, 0);
    game.Click("minusButton");
    game.Click("minusButton");
    ChooseTyres(game, TyreOption::Second);
    game.Click("Tab:setupSection");
    game.Click("aero4");
    Confirm(game);
    const DriverCar& chosen = GetCar(0);
    // The values are copied out before the game is saved, and the car is looked up again after the
    // reload, so that the checks compare the loaded car with what was chosen and not with itself.
    const int laps = chosen.timeCosts->fuel.GetLapsOfFuel();
    const TyreCompoundType compound = chosen.pitState->GetTyres().compound;
    const int position = chosen.GetPosition();
    // These two make sure that the choices differ from what the car would have had anyway: two
    // laps below a full tank, and another compound than the second car, whose plan was left alone.
    ASSERT_EQ(laps, chosen.timeCosts->fuel.maxLaps - 2);
    ASSERT_NE(compound, GetCar(1).pitState->GetTyres().compound);

    game.SaveAndReload();
    game.ContinueTo(Screens::kPostRace);
    EXPECT_TRUE(game.Shows(fmt::format("{} of {} laps", laps, RaceSession::Current().totalLaps)));
    StartRace(game);
    const DriverCar& car = GetCar(0);
    EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), laps);
    EXPECT_EQ(car.pitState->GetTyres().compound, compound);
    EXPECT_EQ(car.pitState->aeroSetting, 4);
    EXPECT_EQ(car.GetPosition(), position) << "on the grid where qualifying put it";
    // One completed lap shows that the restored load is really used up, and is not just a figure
    // that came back with the save.
    RunUntil([&] { return car.lapTiming->GetLapCount() == 1; });
    EXPECT_LT(car.timeCosts->fuel.GetLapsOfFuel(), laps) << "and burning its fuel";
}

TEST_F(PitWallTest, TheRaceStrategyKeepsItsWayBackHoweverACarsPlanWasLeft) {
    GoToGarage();
    game.Back();
    // The name of the screen behind the strategy is noted first, as a copy, since it is compared
    // long after that screen has gone.
    const std::string before{game.GetScreenName()};
    ASSERT_NE(before, Screens::kPostRace);
    game.ContinueTo(Screens::kPostRace);

    // Each way of leaving the panel has to leave the history of screens as it was. If the panel
    // stayed in it, back from the strategy would lead into the car's plan again.
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"continue", [&] { Confirm(game); }},
        {"cancel", [&] { game.Click("Cancel"); }},
        {"back", [&] { game.Back(); }},
    };
    for (const auto& [name, leave] : leaves) {
        Open(game, 0);
        leave();
        ASSERT_EQ(game.GetScreenName(), Screens::kPostRace) << name;
        game.Back();
        EXPECT_EQ(game.GetScreenName(), before) << "after " << name;
        // Returns to the strategy, where the next pass expects to start.
        game.ContinueTo(Screens::kPostRace);
    }
}

TEST_F(PitWallTest, TheFuelRingSaysLapForASingleLap) {
    GoToGarage(kRefuellingTeam);
    Open(game, 1);
    // The label is kept across the clicks, as its text is rewritten in place while the panel stays
    // open.
    const Label& unit = *GetFuelOption().GetGameObject().FindChild("lapsText")->GetComponent<Label>();
    EXPECT_EQ(unit.GetText(), "laps");
    while (GetFuelOption().GetPlannedLaps() > 1) game.Click("minusButton");
    EXPECT_EQ(unit.GetText(), "lap");
    // From one lap down to none, which takes the plural again: 2 laps, 1 lap, 0 laps. A load of
    // nothing can be chosen in the garage, whereas a stop in the race can't go below what the car
    // brings in.
    game.Click("minusButton");
    EXPECT_EQ(unit.GetText(), "laps") << "none left";
    game.Click("Cancel");
}

TEST_F(PitWallTest, ACarKeepsItsUnusedTyresUntilOthersAreChosen) {
    game.StartSingleEvent();
    Open(game, 0);
    EXPECT_FALSE(GetCar(0).pitState->IsTyreChangePlanned()) << "the first run goes out on the set that is on";
    game.Back();

    GoToGarage();
    const DriverCar& car = GetCar(0);
    const auto fitted = car.pitState->current;
    // Works out which option stands for the compound that the car has on, by trying each option in
    // turn from the first. The search has no end of its own, so it needs one of the options to
    // give that compound.
    TyreOption fittedOption = TyreOption::First;
    while (car.runState->strategy.GetCompoundForOption(fittedOption) != fitted->compound)
        fittedOption = static_cast<TyreOption>(static_cast<int>(fittedOption) + 1);

    Open(game, 0);
    // With a tab still unseen the button would read "Next" even after a change. Visiting them all
    // first makes the missing "Confirm changes" mean that nothing has been changed.
    for (const char* tab : {"Tab:setupSection", "Tab:instructionToggles", "Tab:planSection"}) game.Click(tab);
    EXPECT_FALSE(car.pitState->IsTyreChangePlanned());
    EXPECT_FALSE(game.Shows("Confirm changes")) << "nothing has been changed";
    ChooseTyres(game, TyreOption::Wets);
    EXPECT_TRUE(game.Shows("Confirm changes"));
    // Choosing the fitted compound again plans the very set that is on the car, so the change is
    // gone and the button with it. At a stop in the race, by contrast, the same compound means a
    // new set, as the next test shows.
    ChooseTyres(game, fittedOption);
    EXPECT_EQ(car.pitState->planned, fitted);
    EXPECT_FALSE(game.Shows("Confirm changes"));
}

TEST_F(PitWallTest, AStopFitsNewTyresOfTheSameCompoundAndRepairsTheCar) {
    GoToRace();
    const DriverCar& car = GetCar(0);
    const auto fitted = car.pitState->current;
    // Damage is written straight into the model, so that the repair has something to put right
    // without waiting for wear.
    car.timeCosts->carCondition.condition = 0.4f;

    CallStop(game, 0, {}, true);
    // The wait is for another set and not for another compound, since the compound is expected to
    // stay the same. The old set is still held by the local, so its condition can be compared with
    // the new one's.
    RunUntil([&] { return car.pitState->current != fitted; });
    EXPECT_EQ(car.pitState->GetTyres().compound, fitted->compound);
    EXPECT_GT(car.pitState->GetTyres().condition, fitted->condition);
    EXPECT_GT(car.timeCosts->carCondition.condition, 0.4f);
}

TEST_F(PitWallTest, TheRepairCountsTheConditionUpInASecondAndBackWhileTheRaceWaits) {
    GoToRace();
    DriverCar& car = GetCar(0);
    car.timeCosts->carCondition.condition = 0.4f;
    const std::string damaged = GameUtility::FormatPercent(false, false, 0.4f, 0);
    // Asked for while the car is still damaged, this is the figure that the count should end on.
    // The two texts must differ, or the checks on the way between them could not tell anything
    // apart.
    const std::string repaired =
        GameUtility::FormatPercent(false, false, car.timeCosts->carCondition.GetRepairedCondition(), 0);
    ASSERT_NE(damaged, repaired);
    Open(game, 0);
    const GameObject& option = Required(UiManager::get_Instance().get_CurrentScreen())
                                   .GetGameObject()
                                   .GetComponentInChildren<RepairOption>()
                                   ->GetGameObject();
    const Label* shown = Required(option.FindChild("conditionText")).GetComponent<Label>();
    EXPECT_EQ(Required(shown).GetText(), damaged);

    game.Press("repairToggle");
    // The count takes a second, so half a second is somewhere in the middle and shows neither end.
    // Another 0.6 makes 1.1 seconds in all, a little past the end.
    game.StepSeconds(0.5f);
    EXPECT_NE(shown->GetText(), damaged) << "it counts in real time, though the panel holds the race";
    EXPECT_NE(shown->GetText(), repaired);
    game.StepSeconds(0.6f);
    EXPECT_EQ(shown->GetText(), repaired);
    EXPECT_TRUE(car.pitState->repairRequested);

    game.Press("repairToggle");
    // The way back is a full count of its own, so it is given the same 1.1 seconds in one go.
    game.StepSeconds(1.1f);
    EXPECT_EQ(shown->GetText(), damaged);
}

TEST_F(PitWallTest, ThePitWallGivesTheSameTyreAdviceAsTheDriver) {
    constexpr int kRainArrives = 0;
    GoToRace();
    RaceSession::Current().weather->SetPattern(kRainArrives);
    // Waits until the advice changes, which looks ahead and can come before the track itself is
    // wet. The rain may take a while, hence the longer limit.
    RunUntil([] { return PitStrategy::GetAdvisedTread() == TyreTread::Light; }, 1500);
    const DriverCar& car = GetCar(0);
    // The car must still be on slicks here. Otherwise the tread planned by the panel could come
    // from the fitted set instead of the advice.
    ASSERT_EQ(car.pitState->GetTyres().GetTreadType(), TyreTread::Slick);

    Open(game, 0);
    EXPECT_EQ(car.pitState->planned->GetTreadType(), TyreTread::Light) << "the stop starts from the advice";
    EXPECT_TRUE(game.Shows("Recommended"));
    // The advice may run ahead of the track or change together with it. Only while the track still
    // calls for slicks do the two notes contradict each other if they are worked out apart, so
    // only then are they compared.
    if (PitStrategy::GetCurrentTread() == TyreTread::Slick) {
        EXPECT_TRUE(game.Shows("Not for the weather ahead"));
        const std::string inters = DescribeTyreOption(TyreOption::Intermediates);
        // An empty description would pass the next check, which looks for a text that must not be
        // there.
        ASSERT_FALSE(inters.empty());
        EXPECT_THAT(inters, Not(HasSubstr("Track too dry"))) << "the intermediates are what the driver asks for";
    }
}

// Under each tyre of a stop is a note on what it is good for, whichever the note and the language.
TEST_F(PitWallTest, EveryNoteUnderATyreFitsItsCardInEveryLanguage) {
    GoToRace();
    Open(game, 0);
    std::vector<Label*> notes;
    for (const TyreOptionEntry* entry :
         UiManager::get_Instance().get_CurrentScreen()->GetGameObject().GetComponentsInChildren<TyreOptionEntry>(
             false)) {
        notes.push_back(Required(entry->GetGameObject().FindChild("reachText")).GetComponent<Label>());
    }
    ASSERT_FALSE(notes.empty());
    constexpr std::array keys{"PitWall.Tyre.Suits",  "PitWall.Tyre.TooDry", "PitWall.Tyre.TooWet",
                              "PitWall.Tyre.ToFlag", "PitWall.Tyre.ToLap",  "PitWall.Tyre.WeatherTurning"};
    ForEachTextInEveryLanguage(keys, [&](const char* key) {
        // Some of the notes have a lap number in them. The argument is set again for each text,
        // right before GetText reads it, because the game steps between texts and may write
        // arguments of its own.
        TextArgs::number = 48;
        const std::string text = Localisation::GetText(key);
        for (Label* note : notes) note->SetText(text);
        game.Step();
        // The texts are put into the panel's own labels. If the panel has rewritten them during
        // the step, the check for clipping would judge a different text, so that is reported as a
        // failure. The return leaves just this text, and the others are still tried.
        if (notes.front()->GetText() != text) {
            ADD_FAILURE() << "the panel wrote its own note meanwhile";
            return;
        }
        EXPECT_THAT(game.ClippedTexts("reachText"), testing::IsEmpty());
    });
}

TEST_F(PitWallTest, TheTyresLastAsLongAsTheDrivingStyleJustChosenAllows) {
    GoToRace();
    DriverCar& car = GetCar(0);
    Open(game, 0);
    const std::string atRaceStyle = DescribeTyreOption(TyreOption::First);
    ASSERT_THAT(atRaceStyle, HasSubstr("laps"));
    game.Click("Tab:instructionToggles");
    game.Click("backUp");
    // The style is on the car as soon as it is clicked, before anything is confirmed, and the tyre
    // card has to follow it without the panel being reopened.
    ASSERT_EQ(car.timeCosts->GetDrivingStyleMode(), DrivingStyle::BackUp);
    game.Click("Tab:planSection");
    const std::string conserving = DescribeTyreOption(TyreOption::First);
    EXPECT_NE(conserving, atRaceStyle);

    // Back drops a planned change of tyres but not an instruction, so the reopened panel should
    // work out the same life. If the first answer had been patched up on the open panel only, the
    // two would differ here.
    game.Back();
    Open(game, 0);
    EXPECT_EQ(DescribeTyreOption(TyreOption::First), conserving) << "as a fresh look at the pit wall shows";
}

TEST_F(PitWallTest, TheTyreKeyNamesTheCarWhoseLapsItCounts) {
    GoToRace();
    // Each car wears its tyres at its own driving style, so the key's laps hold for one of them only.
    UiManager::get_Instance().ShowScreen(Screens::kTyreSelection);
    game.Step();
    // Which of the two cars leads depends on how the race has gone, so it is asked for and not
    // assumed to be the first.
    const Driver& leading = *Required(Game::Current().raceCars->GetLeadingPlayerCar()).driver;
    const std::vector<std::string> texts = game.VisibleTexts();
    // The name may be drawn with markup, which is stripped for the comparison of the whole line.
    // The checks below use the raw text, since the markup is what they are about.
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) {
        return GameUtility::StripTags(text) == "Laps for " + leading.displayName + " at the current pace";
    }));
    // A session in progress is not left for a driver's page, so the name opens nothing and is drawn as no link.
    EXPECT_THAT(texts, Contains(HasSubstr("Laps for ")));
    EXPECT_THAT(texts, Not(Contains(AllOf(HasSubstr("Laps for "), HasSubstr("<a ")))));
}

TEST_F(PitWallTest, TheTyreScreenCountsRunsInQualifyingAndStopsInTheRace) {
    // Leaving the garage starts a run as a stop does, so a car out on its first run has one to its name.
    game.StartSingleEvent(1);
    // The player's cars are sent nowhere, so this waits for any car in the field to have left its
    // garage. Its run is counted by the same counter as a stop.
    RunUntil([] {
        return std::ranges::any_of(RaceSession::Current().cars,
                                   [](const auto& car) { return car->lapTiming->GetPitStopCount() == 1; });
    });
    UiManager::get_Instance().ShowScreen(Screens::kTyreSelection);
    game.Step();
    // Contains compares whole texts, so a longer sentence with the word in it does not count.
    EXPECT_THAT(game.VisibleTexts(), Contains("Runs"));
    EXPECT_THAT(game.VisibleTexts(), Not(Contains("Stops")));

    game.Back();
    RaceSession::Current().timeLeft = 0.1f;
    game.FinishSession();
    game.ContinueTo(Screens::kPostRace);
    StartRace(game);
    UiManager::get_Instance().ShowScreen(Screens::kTyreSelection);
    game.Step();
    EXPECT_THAT(game.VisibleTexts(), Contains("Stops"));
    EXPECT_THAT(game.VisibleTexts(), Not(Contains("Runs")));
}

TEST_F(PitWallTest, AShortFirstStintShowsItsLapsOnTheTyreScreen) {
    GoToRace();
    // One completed lap is the shortest stint that has a number to show.
    RunUntil([] { return GetCar(0).lapTiming->GetLapCount() == 1; });
    UiManager::get_Instance().ShowScreen(Screens::kTyreSelection);
    game.Settle();
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const GameObject& firstStint = Required(screen.GetComponentInChildren<StintBarSegment>()).GetGameObject();
    const GameObject& lapText = Required(firstStint.FindChild("lapText"));
    ASSERT_EQ(Required(lapText.GetComponent<Label>()).GetText(), "1");
    EXPECT_EQ(lapText.GetProperty("opacity").ToFloat(), 1) << "a run of a lap or two is all that qualifying has";
}

TEST_F(PitWallTest, ANarrowSetOnTheTyreScreenShowsItsCompoundAndLaps) {
    constexpr int kTotalLaps = 34;
    using enum TyreCompoundType;
    GoToRace();
    UiManager::get_Instance().ShowScreen(Screens::kTyreSelection);
    game.Step();
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    // One segment is borrowed from the live screen and given each case's span in turn, so the
    // labels are judged in their real place and at their real widths, without racing to each
    // situation.
    StintBarSegment& segment = Required(screen.GetComponentInChildren<StintBarSegment>());
    const GameObject& compoundText = Required(segment.GetGameObject().FindChild("compoundText"));
    const GameObject& lapText = Required(segment.GetGameObject().FindChild("lapText"));
    // In each case the last stint is the set under test, and a stint before it only pushes it
    // along the bar. A record without .laps has run none, as when the tyres have just gone on.
    const struct {
        const char* name;
        std::vector<StintRecord> stints;
        int lapsDone;
    } cases[] = {
        // The bar is at its narrowest in qualifying, where a run is a lap or two long.
        {"a one-lap run", {{.compound = UltraSofts, .laps = 1, .tyresChanged = true}}, 1},
        {"a two-lap run", {{.compound = SuperSofts, .laps = 2, .tyresChanged = true}}, 2},
        {"a set just fitted at a stop", {{.laps = 12}, {.compound = Softs, .tyresChanged = true}}, 12},
        // Before the first lap every car's set is as narrow as it gets, and the widest labels are the softest.
        {"a set on the grid", {{.compound = SuperSofts, .tyresChanged = true}}, 0},
        {"the softest set just fitted at a stop", {{.laps = 12}, {.compound = UltraSofts, .tyresChanged = true}}, 12},
    };
    for (const auto& [name, stints, lapsDone] : cases) {
        SCOPED_TRACE(name);
        // The whole list is laid out and only its last span is used, because a span's width and
        // place depend on the stints before it and on the laps done out of 34.
        const StintSpan span = StintBar::LayOut(stints, lapsDone, kTotalLaps).back();
        segment.Set(span);
        game.Settle();
        EXPECT_EQ(Required(compoundText.GetComponent<Label>()).GetText(), TyreSet::GetShortName(span.compound));
        EXPECT_EQ(compoundText.GetProperty("opacity").ToFloat(), 1);
        // A set that has not yet done a lap has no count worth showing, so for it only the
        // compound is required to be visible.
        if (span.laps > 0) {
            EXPECT_EQ(lapText.GetProperty("opacity").ToFloat(), 1);
        }
    }
}

TEST_F(PitWallTest, ACalledStopKeepsItsPlanUntilThePlayerCancelsOrCallsItOff) {
    GoToRace(kRefuellingTeam);
    DriverCar& car = GetCar(0);
    const int tank = car.timeCosts->fuel.maxLaps;
    car.timeCosts->fuel.SetFuelForLaps(tank - 5);  // So that the plan can come down from a full tank.

    Open(game, 0);
    // The car has five laps less than a full tank on board, and still the plan opens at the full
    // tank.
    EXPECT_EQ(GetFuelOption().GetPlannedLaps(), tank) << "as much of the race as the tank allows";
    EXPECT_EQ(car.pitState->fuelLaps, tank);
    // Three presses bring the plan to tank - 3. That stays above the tank - 5 or less that is on
    // board, so the button can still be pressed each time.
    for (int press = 0; press < 3; ++press) game.Click("minusButton");
    ChooseTyres(game, TyreOption::Wets);
    game.Continue();
    EXPECT_FALSE(PitOrders::IsStopPending(car)) << "the first press turns to the next tab";
    EXPECT_EQ(game.GetScreenName(), Screens::kRaceControl);
    Confirm(game);
    ASSERT_TRUE(PitOrders::IsStopPending(car));

    // Opening the panel on a car with a stop pending has to show that stop's plan. A fresh plan
    // would start at the full tank again, not at tank - 3.
    RaceControlPanel::Open(car);
    game.Step();
    EXPECT_EQ(GetFuelOption().GetPlannedLaps(), tank - 3) << "the called stop's plan is shown";
    // Back leaves the stop called but drops the change of tyres, so the two are checked apart.
    // Cancel is expected to do the same below.
    game.Back();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_TRUE(PitOrders::IsStopPending(car));
    EXPECT_FALSE(car.pitState->IsTyreChangePlanned()) << "back leaves the plan behind";

    ChooseWetsAndOpen(car);
    game.Click("Cancel");
    EXPECT_TRUE(PitOrders::IsStopPending(car));
    EXPECT_FALSE(car.pitState->IsTyreChangePlanned()) << "so does cancel";

    ChooseWetsAndOpen(car);
    // On a car whose stop is already pending, confirming withdraws the stop instead of calling
    // another, and the wet tyres just planned go with it.
    Confirm(game);
    EXPECT_FALSE(PitOrders::IsStopPending(car)) << "called off";
    EXPECT_FALSE(car.pitState->IsTyreChangePlanned());
}

TEST_F(PitWallTest, AStopCanAddFuelButNeverTakeAnyOut) {
    GoToRace(kRefuellingTeam);
    DriverCar& car = GetCar(0);
    Open(game, 0);
    const auto canLower = [&] {
        return std::ranges::any_of(game.Controls(),
                                   [](const UiControl& control) { return control.name == "minusButton"; });
    };
    // The button disappears from the controls once the plan can go no lower. The count of presses
    // is bounded as well, at one more than a full tank, so the loop ends even if the button were
    // to stay.
    for (int press = 0; press <= car.timeCosts->fuel.maxLaps && canLower(); ++press) game.Click("minusButton");

    // The floor is the fuel that will be left when the lap under way is over, in whole laps: 8.4
    // would hold the plan at 8. It must be above zero, or the test could not tell this floor from
    // an empty tank.
    const int broughtIn = Math::RoundToInt(car.timeCosts->fuel.GetLapsLeftAfterThisLap());
    ASSERT_GT(broughtIn, 0);
    EXPECT_EQ(GetFuelOption().GetPlannedLaps(), broughtIn) << "what the car brings to the pits stays in the tank";
    // A plan at the floor adds nothing, so it is no request for fuel and costs the stop no time.
    EXPECT_FALSE(car.pitState->fuelRequested);
    EXPECT_EQ(car.pitState->GetRefuelTime(), 0);
}

TEST_F(PitWallTest, TheQuickViewSendsInstructionsAtOnceAndCallsNoStop) {
    GoToRace();
    DriverCar& car = GetCar(0);
    car.teamCar->UnlockAll();
    // Both modes start away from what is clicked below, so a click that did nothing would show.
    // The lock on the fuel mode is what should make its buttons refuse.
    car.timeCosts->drivingStyle.SetMode(DrivingStyle::Neutral);
    car.timeCosts->fuel.SetMode(FuelMode::Low);
    car.timeCosts->fuel.modeLocked = true;

    // The second argument opens the quick view, which sends instructions and plans no stop.
    RaceControlPanel::Open(car, true);
    game.Step();
    EXPECT_FALSE(game.Press("attack")) << "its unlocked form has taken its place";
    game.Click("superAttack");
    game.Click("letPass");
    EXPECT_FALSE(game.Press("medium"));
    // Read before the panel is closed, since an instruction has to reach the car at the click.
    // Continue then just closes the view and must leave no stop pending.
    EXPECT_EQ(car.timeCosts->GetDrivingStyleMode(), DrivingStyle::SuperAttack);
    EXPECT_EQ(car.runState->GetTeamOrder(), TeamOrder::LetTeammatePass);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_FALSE(PitOrders::IsStopPending(car));

    // The other car is opened in the usual way, to show that the quick view does not stick. Its
    // fuel mode has not been locked, so the low mode takes effect on it at once.
    Open(game, 1);
    EXPECT_TRUE(game.Shows("Pit stop")) << "the full view is back";
    game.Click("Tab:instructionToggles");
    EXPECT_EQ(GetCar(1).timeCosts->GetDrivingStyleMode(), DrivingStyle::Attack) << "as the car left the grid";
    game.Click("low");
    EXPECT_EQ(GetCar(1).timeCosts->fuel.mode, FuelMode::Low);
}

// The grid and the qualifying lap put every car on the ordinary attack and high mode, also one whose unlocked forms
// have taken their places: the panel still shows what the car runs, beside the unlocked choice.
TEST_F(PitWallTest, TheInstructionsShowTheOrdinaryChoiceThatTheCarRunsBesideItsUnlockedForm) {
    GoToRace();
    // This car has the unlocked forms but still runs the ordinary modes. In the test before, the
    // car ran neither form of attack, and the ordinary button was gone.
    DriverCar& car = GetUnlockedCarOnOrdinaryModes(0);

    for (const Language language : kSupportedLanguages) {
        Localisation::SetLanguage(language);
        SCOPED_TRACE(GetLanguageName(language));
        RaceControlPanel::Open(car, true);
        game.Step();
        EXPECT_TRUE(game.IsToggleOn("attack"));
        EXPECT_TRUE(game.IsToggleOn("overtake"));
        EXPECT_THAT(game.ClippedTexts("instructionToggles"), testing::IsEmpty());
        // After the last language the panel is left open, because the clicks that follow need it.
        if (language != kSupportedLanguages.back()) game.Continue();
    }
    Localisation::SetLanguage(Language::English);
    game.Click("superAttack");
    game.Click("superOvertake");
    EXPECT_EQ(car.timeCosts->GetDrivingStyleMode(), DrivingStyle::SuperAttack);
    EXPECT_EQ(car.timeCosts->fuel.mode, FuelMode::SuperOvertake);
    game.Continue();

    // The panel has to be opened afresh for the ordinary buttons to give way, now that the car no
    // longer runs either of them.
    RaceControlPanel::Open(car, true);
    game.Step();
    EXPECT_FALSE(game.Press("attack")) << "once the car has left it, the unlocked form stands in its place";
    EXPECT_FALSE(game.Press("overtake"));
}

// The team order names the other car's driver as a woman or a man, whichever car the panel is open on.
TEST_F(PitWallTest, TheTeamOrderNamesTheTeammateAsAWomanOrAMan) {
    GoToRace();
    // Both are set by hand, so the wording does not depend on which drivers the team has. The
    // first seat's panel names the woman in the second car, and the second seat's the man in the
    // first.
    GetCar(0).driver->gender = Gender::Male;
    GetCar(1).driver->gender = Gender::Female;
    Localisation::SetLanguage(Language::Spanish);
    for (const auto& [seat, order] : {std::pair{0, "Dejar pasar a la compañera"}, {1, "Dejar pasar al compañero"}}) {
        RaceControlPanel::Open(GetCar(seat), true);
        game.Step();
        EXPECT_TRUE(game.Shows(order)) << seat;
        game.Continue();
    }
    Localisation::SetLanguage(Language::English);
}

// Without refuelling, the fuel figure of a car's row is what the car will have left at the flag in the engine mode it
// runs in: a car with laps to spare gets there with them, and one short of the flag must save fuel to get there.
TEST_F(PitWallTest, TheFuelMarginForetellsWhatIsLeftAtTheFlag) {
    GoToRace();
    DriverCar& saver = GetCar(0);
    DriverCar& pusher = GetCar(1);
    saver.timeCosts->fuel.SetMode(FuelMode::Medium);
    pusher.timeCosts->fuel.SetMode(FuelMode::Overtake);
    // Read now, because the forecast on the row is made at this rate and the finished car is
    // measured by it.
    const float saverRate = saver.timeCosts->fuel.GetEffectiveBurnRate();
    game.Step();
    const float spare = GetShownFuelMargin(0);
    const float shortfall = GetShownFuelMargin(1);
    EXPECT_GT(spare, 1) << "a medium engine leaves laps to spare";
    EXPECT_LT(shortfall, -1) << "a high one cannot keep it up to the flag";

    RunUntil([&] { return saver.lapTiming->finished && pusher.lapTiming->finished; }, 4000);
    // A lapped car is flagged before it has run the whole distance, and keeps what it needed for the rest.
    const int lapsNotRun = RaceSession::Current().totalLaps - saver.lapTiming->GetLapCount();
    // Dividing by the rate turns laps of fuel at a burn of one into laps in the car's own mode:
    // 1.2 laps at a burn of 0.8 last 1.5. The forecast is for the whole distance, so a car flagged
    // one lap early should keep one more lap than was foretold.
    EXPECT_NEAR(saver.timeCosts->fuel.GetFuelLaps() / saverRate, spare + static_cast<float>(lapsNotRun), 0.1f);
    EXPECT_FALSE(saver.timeCosts->fuel.modeLocked);
    EXPECT_TRUE(pusher.timeCosts->fuel.modeLocked) << "it was switched to saving fuel on the way";
}

// With refuelling, a car's row says the fuel on board reaches the flag, and gives it the check mark of laps to spare,
// only as far as the fuel lasts in the engine mode the car runs in; the figure stays the share of the tank.
TEST_F(PitWallTest, TheTankReachesTheFlagOnlyAsFarAsTheEngineModeLetsItLast) {
    GoToRace(kRefuellingTeam);
    DriverCar& car = GetCar(0);
    FuelTimeCost& fuel = car.timeCosts->fuel;
    RaceSession& session = RaceSession::Current();
    session.totalLaps = car.lapTiming->GetLapCount() + 4;  // A race short enough for a tank in any mode.
    // The distance to the flag is worked out once below and used for every case. The race must
    // stand still, since the game is stepped for a second in each of them.
    Game::Current().clock->Pause(PauseReason::Player);
    const GameObject& gauge =
        Required(Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild("firstRow"))
                     .FindChild("fuelGauge"));
    // The completed laps and the part of the lap under way. With none completed and a fifth of the
    // first lap run, 3.8 of the 4 laps are still to go.
    const float lapsRun =
        static_cast<float>(car.lapTiming->GetLapCount()) + car.pathTracker->GetLapFraction(PathId::RacingLine);
    const float toFlag = static_cast<float>(session.totalLaps) - lapsRun;  // Laps of fuel at a burn of one.
    const float lapsLeft = static_cast<float>(session.GetLapsRemaining());
    fuel.SetMode(FuelMode::Overtake, true);
    const float high = fuel.GetEffectiveBurnRate();
    // The first two cases carry the same fuel and expect different notes, which needs a mode that
    // burns more than a lap of fuel in a lap.
    ASSERT_GT(high, 1);

    // The margins of 0.01 put a load just over what is needed. With 3.8 laps to go and a burn of
    // 1.2, the flag takes 4.56 laps of fuel, so 3.81 falls short in the high mode. A car a lap
    // down needs only 2.8 * 1.2 = 3.36. The check mark asks for more than reaching the flag, so it
    // has a column of its own.
    const struct {
        const char* name;
        FuelMode mode;
        float fuelLaps;
        const char* note;
        bool checked;
        int lapsDown = 0;
    } cases[] = {
        {"a saving mode on a lap of fuel for each lap to go", FuelMode::Low, toFlag + 0.01f, "to the flag", true},
        {"a high mode on the same", FuelMode::Overtake, toFlag + 0.01f, "full", false},
        {"a high mode on enough for its burn", FuelMode::Overtake, toFlag * high + 0.01f, "to the flag", false},
        {"a high mode with laps to spare", FuelMode::Overtake, (lapsLeft + 1) * high + 0.05f, "to the flag", true},
        {"a high mode on a lap and a little", FuelMode::Overtake, 1.1f, "last lap", false},
        {"a lapped car on enough for the laps it still runs", FuelMode::Overtake, (toFlag - 1) * high + 0.01f,
         "to the flag", false, 1},
    };
    for (const auto& [name, mode, fuelLaps, note, checked, lapsDown] : cases) {
        SCOPED_TRACE(name);
        fuel.SetMode(mode, true);
        // The tank is kept as a distance, so laps are multiplied by the length of a lap.
        fuel.fuel = fuelLaps * fuel.lapLength;
        game.StepSeconds(1);  // The row's gauges refresh once a second.
        // Set after the wait and followed by a refresh of its own, so that no step comes between
        // writing the car's deficit and reading the gauge.
        if (lapsDown != 0) {
            car.lapsDown = lapsDown;  // The leader's flag ends its race as many laps short.
            Required(gauge.GetComponent<FuelGauge>()).Refresh();
        }
        EXPECT_EQ(Required(Required(gauge.FindChild("note")).GetComponent<Label>()).GetText(), note);
        EXPECT_EQ(Required(gauge.FindChild("marginOkIcon")).IsActiveSelf(), checked);
        // The figure depends on the tank alone, so it is checked in the same way for every mode.
        EXPECT_EQ(Required(Required(gauge.FindChild("value")).GetComponent<Label>()).GetText(),
                  fmt::format("{}%", FuelGauge::GetTankPercent(fuel)));
    }

    // The leader has crossed the line one more time than the car, which is not a lap down: the check mark counts the
    // laps the car itself has to run, as the note does, and so never stands beside a tank short of the flag.
    ASSERT_LT(lapsRun - static_cast<float>(car.lapTiming->GetLapCount()), 0.9f);
    // The last case left the car a lap down, which would shorten its race here.
    car.lapsDown = 0;
    session.currentLap = car.lapTiming->GetLapCount() + 2;
    fuel.SetMode(FuelMode::Overtake, true);
    // A twentieth of a lap short at this burn: with 3.8 laps to go, the fuel lasts 3.75. Only by
    // counting the leader's lap as the car's own could the gauge find enough.
    fuel.fuel = (toFlag - 0.05f) * high * fuel.lapLength;
    Required(gauge.GetComponent<FuelGauge>()).Refresh();
    EXPECT_EQ(Required(Required(gauge.FindChild("note")).GetComponent<Label>()).GetText(), "full");
    EXPECT_FALSE(Required(gauge.FindChild("marginOkIcon")).IsActiveSelf());
}

// With refuelling, the fuel planned at a stop is enough to reach the flag only if it lasts that far in the engine mode
// the car runs in, and the plan that the screen raises on its own does, in whatever mode the car is in.
TEST_F(PitWallTest, TheFuelPlannedToTheFlagLastsInTheEngineModeTheCarRunsIn) {
    GoToRace(kRefuellingTeam);
    DriverCar& car = GetCar(0);
    FuelTimeCost& fuel = car.timeCosts->fuel;
    RaceSession& session = RaceSession::Current();
    // Sets how long the race may be for the stop to be able to cover it in every mode tried below.
    // A tank of 20 laps, for example, gives 20 / 1.25 = 16 laps.
    constexpr float kHighestBurn = 1.25f;  // Above that of any mode in any chassis.
    // A race no longer than a full tank lasts at that burn, counting the lap under way.
    session.totalLaps =
        car.lapTiming->GetLapCount() + static_cast<int>(static_cast<float>(fuel.maxLaps) / kHighestBurn);
    const int lapsToGo = session.totalLaps - car.lapTiming->GetLapCount();
    // Worked out at each call, since it depends on where the car is when the stop is planned.
    const auto lapsAtStop = [&] { return PitOrders::GetLapsDoneAtStop(car); };
    const auto reachText = [] {
        return Required(Required(GetFuelOption().GetGameObject().FindChild("reachText")).GetComponent<Label>())
            .GetText();
    };
    constexpr const char* kToFlag = "Enough to reach the flag";
    // Opens the car's stop in a mode, and plans a lap of fuel for each lap after it.
    const auto planALapALap = [&](FuelMode mode, float lapsOnBoard) {
        fuel.fuel = lapsOnBoard * fuel.lapLength;
        fuel.SetMode(mode, true);
        Open(game, 0);
        const int plan = GetFuelOption().GetPlannedLaps();
        EXPECT_GE(plan, lapsToGo) << "never less than a lap of fuel for each lap to go";
        EXPECT_GE(fuel.GetLapsOnFuel(static_cast<float>(plan)), static_cast<float>(session.totalLaps - lapsAtStop()));
        EXPECT_EQ(car.pitState->fuelLaps, plan);
        EXPECT_EQ(reachText(), kToFlag);
        while (GetFuelOption().GetPlannedLaps() > session.totalLaps - lapsAtStop()) game.Click("minusButton");
    };

    for (const FuelMode mode : {FuelMode::Low, FuelMode::Medium, FuelMode::Overtake, FuelMode::SuperOvertake}) {
        SCOPED_TRACE(static_cast<int>(mode));
        planALapALap(mode, 1);
        // In a mode that burns more than one, a lap of fuel for each lap runs out early. With 15
        // laps planned after lap 1 of 16 and a burn of 1.2, the load lasts 12 whole laps, and the
        // note asks for fuel by lap 13. At a burn of one or less the same load reaches the flag.
        const int lastLap = lapsAtStop() + fuel.GetWholeLapsOnFuel(GetFuelOption().GetPlannedLaps());
        EXPECT_EQ(reachText(), fuel.GetEffectiveBurnRate() > 1
                                   ? fmt::format("Refuel by lap {} of {}", lastLap, session.totalLaps)
                                   : kToFlag);
        game.Click("Cancel");
    }

    // A mode chosen on the orders tab shows at once how far the planned load goes in it. The fuel on board is such
    // that the low mode brings a lap more of it to the pits, which leaves the load asked for as it was.
    planALapALap(FuelMode::Overtake, 2.3f);
    // The load and the note are kept, so that switching to the low mode and back can be seen to
    // change the note, leave the load alone and end on the same words.
    const int plan = GetFuelOption().GetPlannedLaps();
    const std::string shortOfFlag = reachText();
    game.Click("Tab:instructionToggles");
    game.Click("low");
    EXPECT_EQ(reachText(), kToFlag);
    EXPECT_EQ(GetFuelOption().GetPlannedLaps(), plan) << "the load asked for stays";
    EXPECT_EQ(car.pitState->fuelLaps, plan);
    game.Click("overtake");
    EXPECT_EQ(reachText(), shortOfFlag);
}

// A lapped car's race ends at the leader's flag, as many laps short as it is down, so the tyres and the fuel of its
// stop reach the flag once they see out the laps that the car itself still runs.
TEST_F(PitWallTest, ALappedCarsStopReachesTheFlagAtItsOwnLastLap) {
    GoToRace(kRefuellingTeam);
    DriverCar& car = GetCar(0);
    RaceSession& session = RaceSession::Current();
    Open(game, 0);
    // Lowers the plan until the button refuses, so that the load is short and the note names a
    // lap.
    while (game.Press("minusButton")) {
    }
    // Reads the number that follows the given words, so "Good until lap 17" gives 17. Without
    // those words the result is -1, which the check for a lap above zero rejects.
    const auto lastLapOf = [](const std::string& text, std::string_view lead) {
        const auto at = text.find(lead);
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + lead.size()));
    };
    const GameObject& screen = UiManager::get_Instance().get_CurrentScreen()->GetGameObject();
    const Label& fuelNote =
        Required(Required(GetFuelOption().GetGameObject().FindChild("reachText")).GetComponent<Label>());
    // Whichever tyre suits the track says how long it lasts.
    TyreOption suited = TyreOption::First;
    // The cards are read with the race as it is. If more than one names a lap, the last of them is
    // taken, and if none does, the first option stays.
    for (const TyreOption option : {TyreOption::First, TyreOption::Intermediates, TyreOption::Wets}) {
        if (DescribeTyreOption(option).find("Good until lap ") != std::string::npos) suited = option;
    }
    // Tyres and fuel go through the same steps. Each case has its own way to read the note and to
    // have it worked out again, since the session and the car are changed under an open panel that
    // has not been told.
    struct Case {
        const char* name;
        std::function<std::string()> note;
        std::function<void()> refresh;
        const char* lead;
        const char* toFlag;
    } cases[] = {
        {"tyres", [&] { return DescribeTyreOption(suited); },
         [&] { Required(screen.GetComponentInChildren<TyreChoiceOption>()).OnInstructionsChanged(); },
         "Good until lap ", "Lasts to the flag"},
        {"fuel", [&] { return fuelNote.GetText(); }, [] { GetFuelOption().OnInstructionsChanged(); }, "Refuel by lap ",
         "Enough to reach the flag"},
    };
    for (const auto& [name, note, refresh, lead, toFlag] : cases) {
        SCOPED_TRACE(name);
        // The tyres' case ends with the car a lap down, so the fuel's case has to start by undoing
        // that.
        car.lapsDown = 0;
        // Far more laps than either the tyres or the fuel can last, so that the note names the
        // last lap they are good for.
        session.totalLaps = 200;
        refresh();
        const int lastLap = lastLapOf(note(), lead);
        ASSERT_GT(lastLap, 0) << note();
        // A race just one lap too long: good until lap 17, of 18. With the car a lap down its own
        // race ends after 17, and the same tyres or fuel now reach the flag.
        session.totalLaps = lastLap + 1;
        refresh();
        EXPECT_THAT(note(), HasSubstr(lead)) << "on the leader's lap the race has one more to go";
        car.lapsDown = 1;
        refresh();
        EXPECT_THAT(note(), HasSubstr(toFlag));
    }
}

// Without refuelling, the strategy screen says whether the fuel lasts to the flag in the engine mode chosen for each
// car, by as much as the car's row has it short once the race is under way.
TEST_F(PitWallTest, TheStrategyScreenAndTheRaceAgreeOnWhetherTheFuelLasts) {
    GoToGarage();
    // Both cars' cards have children of the same names, so the search starts from the card and not
    // from the screen.
    const auto reachNote = [](std::string_view panel) {
        const GameObject& card =
            Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild(panel));
        return Required(Required(Required(card.FindChild("fuel")).FindChild("note")).GetComponent<Label>()).GetText();
    };
    ASSERT_EQ(GetCar(0).timeCosts->fuel.mode, FuelMode::Overtake) << "as a rival would start";
    game.Click("secondCar/plan/controlButton");
    game.Click("Tab:instructionToggles");
    // Only the second car is put on a medium engine. The first keeps its high mode, so the screen
    // should have one car short of the flag and one that gets there.
    game.Click("medium");
    game.ContinueTo(Screens::kPostRace);
    const std::string pushing = reachNote("firstCar");
    EXPECT_THAT(pushing, HasSubstr("laps short"));
    EXPECT_EQ(reachNote("secondCar"), "To the flag");

    StartRace(game);
    RunUntil([] { return GetCar(0).lapTiming->started; });
    game.Step();
    // The strategy gives the shortfall as a positive number at the start of its text and the row
    // gives it as a negative margin: "1.7 laps short" has to match -1.7.
    EXPECT_NEAR(GetShownFuelMargin(0), -std::stof(pushing), 0.05f);
    EXPECT_GT(GetShownFuelMargin(1), 0);
}

// With refuelling, the strategy screen says that a car's fuel lasts to the flag only if it does in the engine mode
// chosen for the car.
TEST_F(PitWallTest, WithRefuellingTheStrategyScreenSaysTheFuelLastsOnlyAsFarAsTheEngineModeLetsIt) {
    GoToGarage(kRefuellingTeam);
    FuelTimeCost& first = GetCar(0).timeCosts->fuel;
    FuelTimeCost& second = GetCar(1).timeCosts->fuel;
    ASSERT_EQ(first.mode, FuelMode::Overtake) << "as a rival would start";
    // Both cars get the same fuel, and this is checked again after the mode has been chosen, so
    // that the mode alone can make their notes differ.
    second.fuel = first.fuel;
    RaceSession::Current().totalLaps = first.GetLapsOfFuel();  // Each tank holds the race at a burn of one.
    game.Click("secondCar/plan/controlButton");
    game.Click("Tab:instructionToggles");
    game.Click("low");
    game.ContinueTo(Screens::kPostRace);
    ASSERT_EQ(second.GetLapsOfFuel(), first.GetLapsOfFuel());

    const auto reachNote = [](std::string_view panel) {
        const GameObject& card =
            Required(UiManager::get_Instance().get_CurrentScreen()->GetGameObject().FindChild(panel));
        return Required(Required(Required(card.FindChild("fuel")).FindChild("note")).GetComponent<Label>()).GetText();
    };
    EXPECT_EQ(reachNote("firstCar"), "Must refuel");
    EXPECT_EQ(reachNote("secondCar"), "To the flag");
}

TEST(StintBarTest, ShowsEachSetOnceAndKeepsAllOfThemOnTheBar) {
    constexpr int kTotalLaps = 30;
    // A record marks whether its stop put on new tyres. Without that mark it carries on with the
    // set from before.
    const auto set = [](int laps) { return StintRecord{.laps = laps, .tyresChanged = true}; };
    const auto sameSet = [](int laps) { return StintRecord{.laps = laps}; };
    // In the first case 10 and 5 laps are on one set, since the stop between them changed no
    // tyres, and they show as 15. In the second the records add up to 31 laps and the race has 30,
    // so the last set shows 10 and the empty stint after it is left out. In the third the new set
    // has no lap yet but the race goes on, so it is shown with 0.
    const struct {
        const char* name;
        std::vector<StintRecord> stints;
        int lapsDone;
        std::vector<int> shownLaps;
    } cases[] = {
        {"a stop without tyres", {sameSet(10), sameSet(5), set(12)}, 27, {15, 12}},
        {"the lap after the flag", {set(20), set(11), set(0)}, 30, {20, 10}},
        {"short stints before a new set", {set(1), set(1), set(2), set(0)}, 4, {1, 1, 2, 0}},
    };
    for (const auto& [name, stints, lapsDone, shownLaps] : cases) {
        SCOPED_TRACE(name);
        std::vector<int> laps;
        for (const StintSpan& span : StintBar::LayOut(stints, lapsDone, kTotalLaps)) {
            laps.push_back(span.laps);
            // Places and widths are shares of the bar. Even a set without a lap needs some width
            // to be seen, yet the short ones may not push the last past the lap under way: after 4
            // laps of 30, every span has to end by 5/30 of the bar. The small allowance is for
            // rounding.
            EXPECT_GT(span.width, 0.015f);
            EXPECT_LE(span.x + span.width, static_cast<float>(lapsDone + 1) / kTotalLaps + 1e-4f);
        }
        // Comparing the whole lists also catches a set that is missing, shown twice or out of
        // order.
        EXPECT_EQ(laps, shownLaps);
    }
}

}  // namespace

}  // namespace undercut
