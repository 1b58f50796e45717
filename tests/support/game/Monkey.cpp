/*
 * Picks one random action at a time, mostly a press on some control within reach, then lets a
 * random amount of game time pass. Act waits for controls, updates the statistics on screens and
 * stays, acts, and prints the recent trail if the log gained an error. All choices come from the
 * one seeded source, so their order matters when a run is to be repeated.
 */
#include "support/game/Monkey.h"

#include "client/app/App.h"
#include "client/app/modes/SceneLoadGameMode.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"
#include "model/game/GameClock.h"
#include "model/game/GameStateManager.h"

namespace undercut {

namespace {

constexpr std::array kTypedTexts{
    "Ana", "Ж", "<b>", "{Number}", "^x=m>", "  ", "O'Neil & \"Sons\"", "Wolfeschlegelsteinhausenbergerdorff"};

/// Controls that throw a career away, which would keep the monkey from ever getting far.
bool EndsTheGame(const UiControl& control) {
    return control.name == "quitButton" || control.name == "deleteButton";
}

}  // namespace

void Monkey::Act() {
    const std::vector<UiControl> controls = WaitForControls();
    const std::string screen(game.GetScreenName());
    screensSeen.emplace(screen);
    // The exchange hands back the previous screen while storing the new one: screens A, A, B give
    // stays of 1, 2, 1.
    stay = screen == std::exchange(lastScreen, screen) ? stay + 1 : 1;
    longestStays[screen] = std::max(longestStays[screen], stay);
    const auto onward = std::ranges::find(controls, "continueButton", &UiControl::name);
    // An empty list has to end in this branch, since PickFrom below needs at least one element.
    if (controls.empty() || OneIn(25)) {
        Note("tap");
        game.Tap(PickPoint());
    } else if (OneIn(40)) {
        Note("drag and wheel");
        game.Drag(PickPoint(), PickPoint());
        game.TurnWheel(PickPoint(), RandomUtil::RangeInclusive(dice, -3, 3));
    } else if (onward != controls.end() && OneIn(4)) {
        Operate(*onward);
    } else if (const UiControl& control = PickFrom(controls); !EndsTheGame(control) || OneIn(25)) {
        // A control that ends the game gets through once in 25 picks; otherwise this turn only
        // passes time.
        Operate(control);
    }
    PassTime();

    // Compares the count before this action with the count now, so an old error does not print the
    // trail again.
    if (std::exchange(errorsSeen, game.log.errors.size()) != game.log.errors.size()) {
        fmt::print(stderr, "  after: {}\n", fmt::join(trail, "\n         "));
    }
}

Vector2 Monkey::PickPoint() {
    return Vector2::Scale({RandomUtil::Value(dice), RandomUtil::Value(dice)}, Application::GetCanvasSize());
}

std::vector<UiControl> Monkey::WaitForControls() {
    constexpr int kPatience = 240;  // Quarters of a second.
    for (int i = 0; i < kPatience; ++i) {
        if (std::vector<UiControl> controls = game.Controls(); !controls.empty()) return controls;
        game.StepSeconds(0.25f);
    }
    // Reached after 240 waits of 0.25 s, which is 60 s. The empty list then makes Act tap at
    // random.
    ++stalls;
    Log::Error("Stalled ", game.Describe());
    SceneLoadGameMode::SwitchToMenu();
    return {};
}

void Monkey::Operate(const UiControl& control) {
    Note(control.path + " '" + control.label + "'");
    if (control.kind == UiControl::Kind::Slider || control.kind == UiControl::Kind::PickerWheel) {
        return game.Drag(control.point, PickPoint());
    }
    game.Tap(control.point);
    if (control.kind == UiControl::Kind::InputField) game.Type(PickFrom(kTypedTexts));
}

void Monkey::PassTime() {
    if (OneIn(3)) game.Step(RandomUtil::Range(dice, 1, 20));
    const GameStateId state = GameStateManager::CurrentId();
    const bool isOnTrack = App::IsInGame() && (state == GameStateId::RaceGame || state == GameStateId::SessionRun);
    // The order matters: the clock is asked for only once a session is known to be on track.
    if (isOnTrack && !Game::Current().clock->IsPaused() && OneIn(2)) {
        Note("fast forward");
        game.FastForward(RandomUtil::RangeFloat(dice, 10, 150));
    }
}

void Monkey::Note(std::string action) {
    constexpr size_t kTrailLength = 8;
    // Called before the action is carried out, so the entry names the screen it started from.
    trail.push_back(fmt::format("{}: {}", game.GetScreenName(), action));
    if (trail.size() > kTrailLength) trail.pop_front();
}

}  // namespace undercut
