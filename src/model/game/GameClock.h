#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/DateTime.h"
#include "base/Signal.h"
#include "model/ModelObject.h"
#include "model/game/Game.h"

namespace undercut {

enum class PauseReason {
    Player = 0,
    Background = 1,  ///< The window lost the foreground during a race.
    Popup = 2,       ///< A popup, the options or a tutorial step is showing.
};

/// The game's calendar, speed and pause state, and the count of real time played.
class GameClock : public ModelObject {
public:
    static constexpr int kSpeedCount = 3;
    static constexpr int kFastestSpeedIndex = kSpeedCount - 1;
    static constexpr int kFirstYear = 2017;
    static constexpr float kMaxUnscaledDelta = 1.0f / 15.0f;  // Seconds.

    GameClock();
    void Initialise();
    void ClearListeners();

    // Speed and pause.
    /// Choosing a speed also lifts every pause.
    void SetSpeed(int index);
    float GetSpeed() const;
    static float GetSpeedAt(int index);
    int GetSpeedIndex() const { return speedIndex; }
    void Pause(PauseReason reason);
    /// The player's resume clears every reason; any other clears only its own.
    void Resume(PauseReason reason);
    bool IsPaused() const { return pauseReasons[0] || pauseReasons[1] || pauseReasons[2]; }
    bool IsPausedBy(PauseReason reason) const;

    // Simulation time, in seconds.
    /// The length of the current sub-step, or 0 while the game is paused.
    static float GetDeltaTime();
    static float GetClampedUnscaledDelta();
    /// Sets the game time advanced in this frame, which `AddStepTime` then adds to.
    static void SetStepDelta(float seconds);
    /// The game time advanced in this frame; 0 without a game.
    static float GetStepDelta();
    void AddStepTime();

    // The calendar. The date never ticks: the game flow makes it jump.
    static DateTime GetDefaultStartDate();
    /// Week 1 begins on the year's first Sunday; a 53rd week counts as the 52nd.
    static int GetWeekOfYear(DateTime date);
    /// The given day of a week, which begins on a Sunday.
    static DateTime GetWeekStartDate(DayOfWeek day, int week, int year);
    DateTime GetDate() const { return date; }
    int GetYear() const;
    int GetCurrentWeek() const;
    bool IsFirstYear() const;
    bool IsSunday() const;
    void AdvanceDays(int days, bool silent = false);
    void AdvanceWeek();
    /// Moves by the whole days that lie between now and the target.
    void AdvanceTo(DateTime target);
    void AdvanceToNewYear();
    void AdvanceToWeek(int week, int year);
    /// Stays put on a Sunday, but still runs that Sunday's step.
    void AdvanceToNextSunday();

    // Time played.
    /// Counts the time since the last call and, with `report`, sends what the leaderboard has not yet had.
    void UpdatePlayTime(bool report);
    /// Stops counting play time until the next update, and pauses a race that is on screen.
    void OnAppSuspended();
    std::chrono::milliseconds GetPlayTime() const { return std::chrono::milliseconds(playTimeMs); }
    int GetSeasonCount() const { return seasonCount; }
    void IncrementSeasonCount() { ++seasonCount; }

    void Serialise(Archive& archive) override;

    /// The length of the current sub-step, set by the state machine.
    static float stepDelta;

    Signal<> paused;
    Signal<> resumed;
    Signal<> speedChanged;
    Signal<> yearChanged;
    Signal<> monthChanged;
    Signal<> sundayReached;
    float lastStepDelta = 0.0f;
    /// Where play time is read from; replaceable so that it can be stepped.
    std::function<std::chrono::steady_clock::time_point()> realTime = std::chrono::steady_clock::now;

private:
    void ApplyPauseChange(bool wasPaused);
    void OnDateChanged(DateTime oldDate);
    void ReportPlayTime();

    DateTime date;
    std::int64_t playTimeMs = 0;
    std::int64_t reportedSeconds = 0;
    int seasonCount = 0;
    std::array<bool, 3> pauseReasons{};
    int speedIndex = 1;
    float frameGameTime = 0.0f;
    std::optional<std::chrono::steady_clock::time_point> playTimeStamp;  // Empty while suspended; never saved.
};

// Every car asks for it several times a step.
inline float GameClock::GetDeltaTime() {
    return Game::HasGame() && Game::Current().clock->IsPaused() ? 0.0f : stepDelta;
}

}  // namespace undercut
