/*
 * Keeps the calendar, the game speed, the pause reasons and the real time played. Date jumps all
 * pass through AdvanceDays, which hands the old date to OnDateChanged to work out the signals.
 * Pause and Resume change a flag for one or more reasons and leave ApplyPauseChange to set the
 * global time scale if the overall state flipped. Play time is added up from differences between
 * time stamps, and what the leaderboard has accepted is tracked separately.
 */
#include "model/game/GameClock.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Service.h"
#include "base/Time.h"
#include "model/car/development/PartDesignOffice.h"
#include "model/game/Achievements.h"
#include "model/game/CareerView.h"
#include "model/game/Game.h"

namespace undercut {

namespace {

// Game seconds for each real second.
constexpr std::array<float, GameClock::kSpeedCount> kGameSpeeds = {3.0f, 8.0f, 20.0f};
constexpr int kDaysInAWeek = 7;
constexpr int kLastWeekOfYear = 52;

// Sunday counts as 0, so a Wednesday (3) moves (7 - 3) % 7 = 4 days on. The outer remainder turns
// a Sunday's 7 into 0, which keeps it in place.
DateTime SundayOnOrAfter(DateTime date) {
    return date.AddDays((kDaysInAWeek - ToInt(date.GetDayOfWeek())) % kDaysInAWeek);
}

}  // namespace

float GameClock::stepDelta = kMaxUnscaledDelta;

GameClock::GameClock() : date(GetDefaultStartDate()) {}

void GameClock::Initialise() {
    SetSpeed(0);
    UpdatePlayTime(true);
}

// Removing the Sunday listeners also stops the design office's weekly step, which OnDateChanged
// runs only while somebody listens.
void GameClock::ClearListeners() {
    for (Signal<>* signal : {&paused, &resumed, &speedChanged, &yearChanged, &monthChanged, &sundayReached}) {
        signal->Clear();
    }
}

void GameClock::SetSpeed(int index) {
    if (index < 0 || index >= kSpeedCount) ThrowIndexOutOfRange(index, kSpeedCount);
    speedIndex = index;
    if (auto* view = Service<CareerView>::Find()) view->SetFastCamera(index == kFastestSpeedIndex);
    // Emitted before the pauses are lifted, so a listener may still find the clock paused.
    speedChanged.Emit();
    Resume(PauseReason::Player);
}

float GameClock::GetSpeed() const {
    return GetSpeedAt(speedIndex);
}

float GameClock::GetSpeedAt(int index) {
    return At(kGameSpeeds, index);
}

// Reasons are flags, not counts: pausing twice for one reason is undone by a single Resume.
void GameClock::Pause(PauseReason reason) {
    const bool wasPaused = IsPaused();
    At(pauseReasons, reason) = true;
    ApplyPauseChange(wasPaused);
}

void GameClock::Resume(PauseReason reason) {
    const bool wasPaused = IsPaused();
    if (reason == PauseReason::Player) {
        pauseReasons.fill(false);
    } else {
        At(pauseReasons, reason) = false;
    }
    ApplyPauseChange(wasPaused);
}

// Acts only when the overall state flips. A popup opened during the player's pause emits nothing,
// and closing it leaves the time scale at 0 because the player's flag still holds.
void GameClock::ApplyPauseChange(bool wasPaused) {
    if (IsPaused() == wasPaused) return;
    Time::SetTimeScale(wasPaused ? 1.0f : 0.0f);
    (wasPaused ? resumed : paused).Emit();
}

bool GameClock::IsPausedBy(PauseReason reason) const {
    return At(pauseReasons, reason);
}

// A frame that took half a second counts as 1/15 of a second, so a hitch cannot cause a large
// jump.
float GameClock::GetClampedUnscaledDelta() {
    return std::min(Time::UnscaledDeltaTime(), kMaxUnscaledDelta);
}

// Sets the frame's accumulated game time, not the static stepDelta that GetDeltaTime reads.
void GameClock::SetStepDelta(float seconds) {
    if (Game::HasGame()) Game::Current().clock->frameGameTime = seconds;
}

float GameClock::GetStepDelta() {
    return Game::HasGame() ? Game::Current().clock->frameGameTime : 0.0f;
}

void GameClock::AddStepTime() {
    lastStepDelta = GetDeltaTime();
    frameGameTime += lastStepDelta;
}

DateTime GameClock::GetDefaultStartDate() {
    return {kFirstYear, 3, 5};
}

int GameClock::GetWeekOfYear(DateTime date) {
    // Days before the first Sunday belong to the last week of the year before.
    const DateTime sunday = date.AddDays(-ToInt(date.GetDayOfWeek()));
    // 5 March 2017 is a Sunday and day 64, so (64 - 1) / 7 + 1 gives week 10. Monday 1 January
    // 2018 goes back to 31 December 2017, day 365, which gives 53 and is capped to 52.
    return std::min((sunday.DayOfYear() - 1) / kDaysInAWeek + 1, kLastWeekOfYear);
}

// Undoes GetWeekOfYear for weeks 1 to 52. Sunday of week 10 in 2018 is 7 January plus 63 days, 11
// March.
DateTime GameClock::GetWeekStartDate(DayOfWeek day, int week, int year) {
    return SundayOnOrAfter({year, 1, 1}).AddDays((week - 1) * kDaysInAWeek + ToInt(day));
}

int GameClock::GetYear() const {
    return date.Year();
}

int GameClock::GetCurrentWeek() const {
    return GetWeekOfYear(date);
}

bool GameClock::IsFirstYear() const {
    return GetYear() == kFirstYear;
}

bool GameClock::IsSunday() const {
    return date.GetDayOfWeek() == DayOfWeek::Sunday;
}

void GameClock::AdvanceDays(int days, bool silent) {
    const DateTime oldDate = date;
    date = date.AddDays(days);
    // A silent move skips the design office's Sunday step as well as the signals.
    if (!silent) OnDateChanged(oldDate);
}

void GameClock::AdvanceWeek() {
    AdvanceDays(kDaysInAWeek);
}

void GameClock::AdvanceTo(DateTime target) {
    AdvanceDays((target - date).Days());
}

void GameClock::AdvanceToNewYear() {
    AdvanceTo({GetYear() + 1, 1, 1});
}

void GameClock::AdvanceToWeek(int week, int year) {
    AdvanceTo(GetWeekStartDate(DayOfWeek::Sunday, week, year));
}

void GameClock::AdvanceToNextSunday() {
    AdvanceTo(SundayOnOrAfter(date));
}

// Compares just the two ends of a jump. Going from 26 November 2017 to 1 January 2018 emits
// yearChanged and monthChanged once each, and the Sundays passed on the way are not stepped, since
// the landing day is a Monday.
void GameClock::OnDateChanged(DateTime oldDate) {
    if (oldDate.Year() != date.Year()) yearChanged.Emit();
    if (oldDate.Month() != date.Month()) monthChanged.Emit();
    // Nobody listens until the game is fully set up, and the design office must not work before then.
    if (IsSunday() && sundayReached.ListenerCount() > 0) {
        // The office works first, so the listeners see its results.
        Game::Current().partDesign->AdvanceWeek();
        sundayReached.Emit();
    }
}

void GameClock::UpdatePlayTime(bool report) {
    const auto now = realTime();
    if (playTimeStamp) {
        playTimeMs += std::chrono::round<std::chrono::milliseconds>(now - *playTimeStamp).count();
    }
    playTimeStamp = now;
    if (report) ReportPlayTime();
}

void GameClock::ReportPlayTime() {
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(GetPlayTime()).count();
    // Sends the difference and moves the mark on success only. With 100 seconds reported and 160
    // played it sends 60; if that fails, a report at 200 sends 100.
    if (seconds > reportedSeconds && ReportScore(Leaderboard::PlayTime, seconds - reportedSeconds)) {
        reportedSeconds = seconds;
    }
}

void GameClock::OnAppSuspended() {
    UpdatePlayTime(false);
    // With no stamp, the next update starts counting afresh and leaves out the time in between.
    playTimeStamp.reset();
    const auto* view = Service<CareerView>::Find();
    if (view && view->IsRaceScreenShown()) Pause(PauseReason::Background);
}

void GameClock::Serialise(Archive& archive) {
    // About 8,900 years in milliseconds, which keeps sums of play time far from overflowing.
    constexpr std::int64_t kMaxPlayTimeMs = std::int64_t{1} << 48;
    archive("date", date)("lastStepDelta", lastStepDelta)("seasonCount", seasonCount);
    archive.InRange("playTimeMs", playTimeMs, 0, kMaxPlayTimeMs);
    archive.InRange("reportedSeconds", reportedSeconds, 0, kMaxPlayTimeMs);
    archive.InRange("speedIndex", speedIndex, 0, kFastestSpeedIndex);
    // Whatever held one of the other pauses is gone after a load, and could never lift it.
    archive("pausedByPlayer", At(pauseReasons, PauseReason::Player));
}
UNDERCUT_SAVED_TYPE(GameClock);

}  // namespace undercut
