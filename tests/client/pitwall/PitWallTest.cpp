#include "base/Time.h"
#include "client/screens/race/control/PitFuelOption.h"
#include "client/screens/race/control/RaceControlPanel.h"
#include "client/screens/race/views/StintBar.h"
#include "client/ui/navigation/ScreenNames.h"
#include "engine/Ui.h"
#include "model/car/Car.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/pit/PitOrders.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionRunner.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"
#include "model/season/championship/Championship.h"
#include "support/game/GameTest.h"
#include "support/game/PitWallActions.h"

namespace undercut {

namespace {

using namespace PitWallActions;

constexpr int kRefuellingTeam = 11;

bool IsPaused() {
    return Game::Current().clock->IsPausedBy(PauseReason::Player);
}

class PitWallTest : public GameTest {
protected:
    /// Ends qualifying before anyone has run, which saves simulating it.
    void GoToGarage(int teamId = 1) {
        game.StartSingleEvent(teamId);
        RaceSession::Current().timeLeft = 0.1f;
        game.FinishSession();
        game.ContinueTo(Screens::kPostRace);
    }

    void GoToRace(int teamId = 1) {
        GoToGarage(teamId);
        StartRace(game);
        RunUntil([] { return GetCar(0).lapTiming->started && GetCar(0).lapTiming->sessionTime > 15; });
    }

    /// Runs the model with no orders but the test's own.
    static void RunUntil(const std::function<bool()>& condition) {
        constexpr int kMostSteps = 300 * Time::TargetFrameRate;
        Game::Current().clock->Resume(PauseReason::Player);
        for (int step = 0; step < kMostSteps && !condition(); ++step) {
            GameClock::stepDelta = Time::FrameSeconds;
            SessionRunner::OnFrame();
            SessionRunner::Step();
        }
        ASSERT_TRUE(condition());
    }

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
    game.Click("laps2");
    game.Continue();
    EXPECT_FALSE(car.pitState->IsStopUnderWay()) << "the set-up tab comes first";
    game.Click("aero4");
    game.Click("gear0");
    EXPECT_EQ(car.pitState->aeroSetting, 2);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);

    RunUntil([&] { return !car.pitState->IsStopUnderWay(); });
    EXPECT_EQ(car.pitState->GetTyres().compound, car.runState->strategy.GetCompoundForOption(TyreOption::Second));
    EXPECT_EQ(car.pitState->aeroSetting, 4);
    EXPECT_EQ(car.pitState->gearSetting, 0);
    EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), 5);
    EXPECT_EQ(car.runState->GetFinishLap(), 2);
}

TEST_F(PitWallTest, ScreensOverTheTrackLiftOnlyTheirOwnPause) {
    game.StartSingleEvent();
    for (const auto screen :
         {Screens::kRaceControl, Screens::kTyreSelection, Screens::kWeatherForecast, Screens::kEventInfo}) {
        for (const bool wasPaused : {false, true}) {
            SCOPED_TRACE(screen);
            wasPaused ? Game::Current().clock->Pause(PauseReason::Player)
                      : Game::Current().clock->Resume(PauseReason::Player);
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

TEST_F(PitWallTest, TheMenuAndTheOptionsLiftOnlyTheirOwnPause) {
    game.StartSingleEvent();
    GameClock& clock = *Game::Current().clock;
    for (const bool wasPaused : {false, true}) {
        SCOPED_TRACE(wasPaused);
        wasPaused ? clock.Pause(PauseReason::Player) : clock.Resume(PauseReason::Player);
        game.Click("menuButton");
        EXPECT_TRUE(IsPaused());
        game.Click("hideButton");
        EXPECT_EQ(IsPaused(), wasPaused);
    }
    game.Click("menuButton");
    game.Click("optionsButton");
    EXPECT_TRUE(clock.IsPausedBy(PauseReason::Popup));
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
    game.ContinueTo(Screens::kSessionTiming);
    game.Continue();
    ASSERT_EQ(game.GetScreenName(), Screens::kPostRace);
    EXPECT_TRUE(game.Shows(kTitle));
    game.Click("okButton");
    game.StepSeconds(1);
    EXPECT_FALSE(game.Shows(kTitle));
    UiManager::get_Instance().ReshowCurrentScreen();
    game.StepSeconds(1);
    EXPECT_FALSE(game.Shows(kTitle));
}

TEST_F(PitWallTest, ChoicesInTheGarageApplyAtOnceOrNotAtAll) {
    GoToGarage(kRefuellingTeam);
    const DriverCar& car = GetCar(1);
    const auto fitted = car.pitState->current;
    const int tank = car.timeCosts->fuel.maxLaps;

    Open(game, 1);
    ChooseTyres(game, TyreOption::Wets);
    EXPECT_FALSE(game.Press("plusButton")) << "the tank is full";
    game.Click("minusButton");
    game.Click("Cancel");
    EXPECT_EQ(car.pitState->planned, fitted);
    EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), tank);

    Open(game, 1);
    game.Click("minusButton");
    game.Click("minusButton");
    ChooseStartTyres(game, 1, TyreOption::Wets);
    EXPECT_EQ(game.GetScreenName(), Screens::kPostRace);
    StartRace(game);
    EXPECT_EQ(car.pitState->GetTyres().compound, TyreCompoundType::Wets);
    EXPECT_EQ(car.timeCosts->fuel.GetLapsOfFuel(), tank - 2);
}

TEST_F(PitWallTest, AStopFitsNewTyresOfTheSameCompoundAndRepairsTheCar) {
    GoToRace();
    const DriverCar& car = GetCar(0);
    const auto fitted = car.pitState->current;
    car.timeCosts->carCondition.condition = 0.4f;

    CallStop(game, 0, {}, true);
    RunUntil([&] { return car.pitState->current != fitted; });
    EXPECT_EQ(car.pitState->GetTyres().compound, fitted->compound);
    EXPECT_GT(car.pitState->GetTyres().condition, fitted->condition);
    EXPECT_GT(car.timeCosts->carCondition.condition, 0.4f);
}

TEST_F(PitWallTest, ACalledStopKeepsItsPlanUntilItIsCalledOff) {
    GoToRace(kRefuellingTeam);
    DriverCar& car = GetCar(0);
    const int tank = car.timeCosts->fuel.maxLaps;

    Open(game, 0);
    EXPECT_EQ(GetFuelOption().GetPlannedLaps(), tank) << "as much of the race as the tank allows";
    EXPECT_EQ(car.pitState->fuelLaps, tank);
    for (int press = 0; press < 3; ++press) game.Click("minusButton");
    CallStop(game, 0, TyreOption::Wets);
    ASSERT_TRUE(PitOrders::IsStopPending(car));

    RaceControlPanel::Open(car);
    game.Step();
    EXPECT_EQ(GetFuelOption().GetPlannedLaps(), tank - 3);
    game.Click("Keep the stop");
    EXPECT_TRUE(PitOrders::IsStopPending(car));
    EXPECT_EQ(car.pitState->fuelLaps, tank - 3);
    EXPECT_EQ(car.pitState->planned->compound, TyreCompoundType::Wets);

    RaceControlPanel::Open(car);
    game.Step();
    game.Click("Call it off");
    EXPECT_FALSE(PitOrders::IsStopPending(car));
    EXPECT_FALSE(car.pitState->IsTyreChangePlanned());
}

TEST_F(PitWallTest, TheQuickViewSendsInstructionsAtOnceAndCallsNoStop) {
    GoToRace();
    DriverCar& car = GetCar(0);
    car.teamCar->UnlockAll();
    car.timeCosts->fuel.SetMode(FuelMode::Low);
    car.timeCosts->fuel.modeLocked = true;

    RaceControlPanel::Open(car, true);
    game.Step();
    EXPECT_FALSE(game.Press("attack")) << "its unlocked form has taken its place";
    game.Click("superAttack");
    game.Click("letPass");
    EXPECT_FALSE(game.Press("medium"));
    EXPECT_EQ(car.timeCosts->GetDrivingStyleMode(), DrivingStyle::SuperAttack);
    EXPECT_EQ(car.runState->GetTeamOrder(), TeamOrder::LetTeammatePass);
    game.Continue();
    EXPECT_EQ(game.GetScreenName(), Screens::kRace);
    EXPECT_FALSE(PitOrders::IsStopPending(car));

    Open(game, 1);
    EXPECT_TRUE(game.Shows("Call the stop")) << "the full view is back";
    game.Click("Tab:instructionToggles");
    EXPECT_EQ(GetCar(1).timeCosts->GetDrivingStyleMode(), DrivingStyle::Attack) << "as the car left the grid";
    game.Click("low");
    EXPECT_EQ(GetCar(1).timeCosts->fuel.mode, FuelMode::Low);
}

TEST(StintBarTest, ShowsEachSetOnceAndKeepsAllOfThemOnTheBar) {
    constexpr int kTotalLaps = 30;
    const auto set = [](int laps) { return StintRecord{.laps = laps, .tyresChanged = true}; };
    const auto sameSet = [](int laps) { return StintRecord{.laps = laps}; };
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
            EXPECT_GT(span.width, 0.015f);
            EXPECT_LE(span.x + span.width, static_cast<float>(lapsDone + 1) / kTotalLaps + 1e-4f);
        }
        EXPECT_EQ(laps, shownLaps);
    }
}

}  // namespace

}  // namespace undercut
