#include "model/game/GameStateManager.h"

#include <cmath>

#include "base/Service.h"
#include "base/Time.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "support/model/CareerTest.h"

namespace undercut {
namespace {

/// A race-like state that notes the game time of each sub-step it is given.
class CountingState : public GameState {
public:
    GameStateId GetId() const override { return GameStateId::RaceGame; }
    GameStateKind GetKind() const override { return GameStateKind::TimeRunning; }
    void Step() override {
        GameState::Step();
        Game::Current().clock->AddStepTime();  // As a race's sub-step does.
        steps.push_back(GameClock::GetDeltaTime());
    }

    std::vector<float> steps;
};

class IdleTestState : public GameState {
public:
    GameStateId GetId() const override { return GameStateId::Idle; }
};

/// Two states and no screens: every change is made at once.
class BareFlow : public GameFlow {
public:
    std::vector<std::unique_ptr<GameState>> CreateStates() override {
        std::vector<std::unique_ptr<GameState>> states;
        states.push_back(std::make_unique<IdleTestState>());
        states.push_back(std::make_unique<CountingState>());
        return states;
    }
    void ShowScreen(const StateScreen&, std::function<void()> onSwap) override {
        if (onSwap) onSwap();
    }
    void ClearHistory() override {}
    void SaveGame(GameStateId, bool) override {}
};

class GameStateManagerTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        manager.Initialise();
        manager.GoToState(GameStateId::RaceGame);
    }

    CountingState& racing() { return manager.GetState<CountingState>(); }
    GameClock& clock() { return *game().clock; }

    BareFlow flow;
    Service<GameFlow> service{flow};
    GameStateManager manager;
};

TEST_F(GameStateManagerTest, AFrameRunsOneSubStepPerUnitOfSpeedAndALongFrameCountsAsAThirtiethOfASecond) {
    const struct {
        int speedIndex;
        float frameSeconds;
        float countedSeconds;  // The real time that the frame counts for.
    } cases[] = {
        {0, 1.0f / 60.0f, 1.0f / 60.0f},  // A short frame is run as it is.
        {0, 0.06f, 1.0f / 30.0f},         // A long one is capped: the race slows rather than jumps.
        {2, 0.5f, 1.0f / 30.0f},
    };
    for (const auto& c : cases) {
        clock().SetSpeed(c.speedIndex);
        racing().steps.clear();
        Time::Advance(c.frameSeconds);
        manager.Update();
        const int count = static_cast<int>(std::ceil(GameClock::GetSpeedAt(c.speedIndex)));
        ASSERT_EQ(static_cast<int>(racing().steps.size()), count) << c.frameSeconds;
        for (float step : racing().steps) EXPECT_NEAR(step, c.countedSeconds * clock().GetSpeed() / count, 1e-6f);
        EXPECT_NEAR(GameClock::GetStepDelta(), c.countedSeconds * clock().GetSpeed(), 1e-5f);
    }
}

TEST_F(GameStateManagerTest, APausedClockRunsNoSubStepUntilItIsResumed) {
    clock().Pause(PauseReason::Popup);
    Time::Advance(Time::FrameSeconds);
    manager.Update();
    EXPECT_TRUE(racing().steps.empty());

    clock().Resume(PauseReason::Popup);
    manager.Update();
    EXPECT_EQ(static_cast<int>(racing().steps.size()), static_cast<int>(std::ceil(clock().GetSpeed())));
}

}  // namespace
}  // namespace undercut
