#pragma once

#include <filesystem>
#include <optional>

#include "client/ui/navigation/UiManager.h"
#include "model/game/Game.h"
#include "support/base/LogCapture.h"
#include "support/base/TemporaryDirectory.h"
#include "support/ui/UiDriver.h"

namespace undercut {

class DebtReliefPopup;

class AnimatedPanel;

struct GameDriverOptions {
    std::uint32_t seed = 1;
    std::filesystem::path dataDirectory;  // A temporary one when empty.
    Language language = Language::English;
    bool tutorial = false;  // Otherwise every new career starts with its hints completed, as if skipped.
    WindowOptions window{.offscreen = true, .sound = false};
};

/// What a `GameDriver` needs before its window opens and after it has closed.
struct GameSurroundings {
    LogCapture log;  // A text that is missing is one of its errors.
    TemporaryDirectory temporaryDirectory;
};

/// The real game on a stepped clock, started as far as its main menu. Whatever it cannot do, it throws on, saying
/// what is on screen.
class GameDriver : public GameSurroundings, public UiDriver {
public:
    explicit GameDriver(const GameDriverOptions& options = {});
    ~GameDriver();

    // As the player would. Each settles afterwards.
    /// Presses the control with that id, label or end of path.
    void Click(std::string_view nameOrLabel);
    void Click(const GameObject& control);
    /// A quick double click on the control with that id, label or end of path.
    void DoubleClick(std::string_view nameOrLabel);
    /// The top bar's buttons.
    void Continue();
    void Back();
    /// The bottom bar's tab that leads to a screen.
    void ClickTab(std::string_view screenName);
    /// Gives every open popup its affirmative answer, until none is left.
    void AnswerPopups();
    /// One such answer, or a short wait for a popup that offers none yet.
    void AnswerTopPopup();
    /// Answers popups and presses continue until that screen is up.
    void ContinueTo(std::string_view screenName);
    /// The first podium asks for a review, in a dialog that is no popup: presses its last button, which declines.
    /// False when no such dialog is up.
    bool DeclineSystemDialog();

    /// Steps until no fade, scene switch, save or load is under way.
    void Settle();
    void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds = 30);
    std::string_view GetScreenName() const { return UiManager::get_Instance().get_CurrentScreenName(); }
    /// The open popup that is on top, if any.
    static AnimatedPanel* FindTopPopup();
    /// The screen, the state and the controls within reach.
    std::string Describe() const;

    // Short cuts that a player does not have.
    /// A new career in the first slot, at the hub; team ids 1 to 10 are the top tier, and 0 is the usual start.
    void StartCareer(int teamId = 0);
    /// Simulates race weekends of a career, and returns to the hub.
    void SimulateWeekends(int count);
    /// Simulates the rest of the season and enters its end.
    void SimulateToSeasonEnd();
    /// Qualifying of a single event, just begun.
    void StartSingleEvent(int teamId = 1, int circuitId = 0);
    /// The career's next weekend, in its set-up before qualifying.
    void EnterNextWeekend();
    /// Qualifying of the career's next weekend, just begun.
    void StartQualifying();
    /// Ends qualifying, and passes the screens between the sessions up to the moment the lights go out.
    void SkipToRace();
    /// Runs the session on the model alone, the player's cars given sensible orders.
    void FastForward(float simulatedSeconds);
    /// Runs the session to its end, and on to the first screen after it.
    void FinishSession();
    void Open(std::string_view screenName, Trackable* data = nullptr);
    /// Saves, leaves for the main menu and loads the same slot.
    void SaveAndReload();

private:
    void EnterWeekend();
    /// Ticks the dearest people on the debt relief's payroll until the team pays its way again.
    void ChooseWhomToRelease(const DebtReliefPopup& popup);

    std::uint32_t seed;
    Connection missingTexts;
    Connection tutorialSkipper;
};

}  // namespace undercut
