#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "base/Lists.h"
#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/season/calendar/ResultsHistory.h"
#include "model/season/calendar/WeekendSession.h"

namespace undercut {

class Circuit;

/// One event of a championship: a timed session on Saturday and the race on Sunday.
class RaceWeekend : public ModelObject {
public:
    /// Dates the weekend and creates its two sessions.
    void SetDate(int week, int year);
    /// Drops the sessions, results and progress; the circuit and the date stay.
    void Reset();

    WeekendSession& GetCurrentSession() const { return *At(sessions, currentSessionIndex); }
    /// Null once every session is completed.
    WeekendSession* GetFirstOpenSession() const;
    WeekendSession& GetSession(SessionType type) const;
    /// Whether there is one session of each type, in the order that the weekend runs them.
    bool HasSessionsInOrder() const;

    // Each session is prepared, then finished on the track or given simulated results, then left by advancing.
    void PrepareSession();
    void FinishSession();
    void RecordResults(std::vector<RaceResultEntry> entries, Championship& championship);
    void Advance();
    /// How many sessions the weekend has advanced through: the index of the current session.
    int GetSessionCounter() const { return currentSessionIndex; }
    int GetNextSessionCounter() const { return currentSessionIndex + 1; }
    /// The race has been prepared: the weekend finishes when it next advances.
    bool IsRaceDone() const { return onLastSession; }

    // Weather patterns. A session without one stays dry.
    void ResetWeather();
    /// Gives at least one of the two sessions a random pattern.
    void RandomiseWeather();
    /// A negative index leaves that session without a pattern.
    void SetWeatherPatterns(int timedPattern, int racePattern);

    void Serialise(Archive& archive) override;

    DateTime date;  // The Friday, at 13:00.
    std::vector<std::unique_ptr<WeekendSession>> sessions;
    ResultsHistory results;
    Ref<Circuit> circuit;
    bool finished = false;
    std::array<int, 2> playerDriverNumbers{};  // By seat: the unique numbers of who drove for the player here.

private:
    // Kept by the weekend's own steps alone.
    bool onLastSession = false;
    int currentSessionIndex = 0;

    /// Null for another championship than the player's.
    const RaceResultEntry* FindBestPlayerResult(const Championship& championship) const;
};

}  // namespace undercut
