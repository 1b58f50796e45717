/*
 * Checks the calendar arithmetic, the signals, the pauses and the play time of the game clock, and
 * the floor under the game's counters. The fixture turns each signal into a word appended to one
 * string, so a single comparison covers which signals fired, how often and in what order. Play
 * time is tested on separate clocks whose real time is moved by hand.
 */
#include "model/game/GameClock.h"

#include "base/Archive.h"
#include "base/Time.h"
#include "model/game/GameCounters.h"
#include "support/model/CareerTest.h"
#include "support/model/RecordedAchievements.h"

namespace undercut {
namespace {

using namespace std::chrono_literals;

class GameClockTest : public CareerTest {
protected:
    static GameClock& clock() { return *game().clock; }

    void Hear(Signal<>& signal, std::string word) {
        connections.push_back(signal.Connect([this, word] { heard += word + " "; }));
    }

    std::string heard;
    // Declared after the string, and so destroyed before it: the connected callbacks write to that
    // string through this fixture.
    std::vector<Connection> connections;
};

TEST(GameCalendarTest, WeeksStartOnTheFirstSundayAndStopAt52) {
    // 5 March 2017 is day 64, and (64 - 1) / 7 = 9 full weeks put it in week 10, which lasts until
    // Saturday the 11th. 31 December 2017 is a 53rd Sunday and is held at 52. 1 January 2018 is a
    // Monday, so it stays in week 52 until the first Sunday, the 7th.
    const std::pair<DateTime, int> cases[] = {{{2017, 1, 1}, 1},    {{2017, 3, 5}, 10}, {{2017, 3, 11}, 10},
                                              {{2017, 12, 31}, 52}, {{2018, 1, 1}, 52}, {{2018, 1, 7}, 1}};
    for (const auto& [date, week] : cases) EXPECT_EQ(GameClock::GetWeekOfYear(date), week) << date.ToString();
    EXPECT_EQ(GameClock::GetWeekStartDate(DayOfWeek::Sunday, 10, 2018), DateTime(2018, 3, 11));
    // A race weekend's Friday belongs to the week that began on the Sunday before it.
    EXPECT_EQ(GameClock::GetWeekStartDate(DayOfWeek::Friday, 10, 2017), DateTime(2017, 3, 10));
}

TEST_F(GameClockTest, ADateJumpFiresEachEventAtMostOnce) {
    Hear(clock().yearChanged, "year");
    Hear(clock().monthChanged, "month");
    Hear(clock().sundayReached, "sunday");

    // This date is a Sunday that opens both a month and a year, so one jump sets off all three
    // signals, each once however much time it skips.
    clock().AdvanceTo({2023, 1, 1});
    EXPECT_EQ(std::exchange(heard, ""), "year month sunday ");

    // On a Sunday the date stays where it is, yet the Sunday signal fires again.
    clock().AdvanceToNextSunday();
    EXPECT_EQ(clock().GetDate(), DateTime(2023, 1, 1));
    EXPECT_EQ(std::exchange(heard, ""), "sunday ");

    // Five weeks on is Sunday 5 February, so a month and several Sundays pass in silence. The
    // plain one-day step to Monday shows that the silent jump leaves no late signal behind.
    clock().AdvanceDays(35, true);
    clock().AdvanceDays(1);
    EXPECT_EQ(heard, "");
}

TEST_F(GameClockTest, OnlyThePlayerOrANewSpeedLiftsEveryPause) {
    Hear(clock().paused, "paused");
    Hear(clock().resumed, "resumed");

    clock().Pause(PauseReason::Player);
    clock().Pause(PauseReason::Popup);
    // Lifting the popup's pause leaves the player's own in force, so time still stands still.
    clock().Resume(PauseReason::Popup);
    EXPECT_EQ(GameClock::GetDeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);

    clock().Pause(PauseReason::Background);
    // The player's resume also clears the background pause, which nobody has lifted. A second
    // pause on top of a first one gives no signal, hence the single "paused" for this part.
    clock().Resume(PauseReason::Player);
    EXPECT_GT(GameClock::GetDeltaTime(), 0.0f);

    clock().Pause(PauseReason::Popup);
    clock().SetSpeed(1);
    EXPECT_EQ(heard, "paused resumed paused resumed ");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(GameClockTest, PlayTimeLeavesOutSuspensionsAndIsReportedOnce) {
    RecordedAchievements service;
    std::chrono::steady_clock::time_point now;
    GameClock stepped;
    // The callback holds the variable by reference, so each later change to it moves this clock's
    // time.
    stepped.realTime = [&now] { return now; };
    stepped.UpdatePlayTime(true);

    service.signedIn = false;
    now += 100s;
    stepped.UpdatePlayTime(true);

    now += 20s;
    // The 20 seconds before the suspension count and the hour after it does not: 100 + 20 + 2 *
    // 1.5 = 123 seconds.
    stepped.OnAppSuspended();
    now += 1h;
    stepped.UpdatePlayTime(false);

    service.signedIn = true;
    for (int report = 0; report < 2; ++report) {
        now += 1500ms;
        stepped.UpdatePlayTime(true);
    }
    EXPECT_EQ(stepped.GetPlayTime(), 123s);
    EXPECT_EQ(service.scores[Leaderboard::PlayTime], 123);

    GameClock loaded;
    Archive::Read(Archive::Write(stepped), loaded);
    // A day passes between saving and the first update of the loaded clock. It adds nothing to the
    // play time, and the score stays as it was.
    loaded.realTime = [&now] { return now + 24h; };
    loaded.UpdatePlayTime(true);
    EXPECT_EQ(loaded.GetPlayTime(), 123s);
    EXPECT_EQ(service.scores[Leaderboard::PlayTime], 123);
}

TEST(GameCountersTest, CountsNeverGoNegative) {
    GameCounters counters;
    // Lowering an untouched counter and setting one to -5 both leave 0, so the sum is 0 + 0 + 1.
    // Stored negatives would pull it below 1.
    counters.Decrement(GameCounter::UnreadFeedItems);
    counters.Set(GameCounter::NewPartOffers, -5);
    counters.Increment(GameCounter::NewMarketDrivers);
    EXPECT_EQ(counters.Sum(
                  std::array{GameCounter::UnreadFeedItems, GameCounter::NewPartOffers, GameCounter::NewMarketDrivers}),
              1);
}

}  // namespace
}  // namespace undercut
