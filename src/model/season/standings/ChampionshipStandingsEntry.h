#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"

namespace undercut {

class Championship;
class Driver;
class Team;

/// A driver's or a team's row in the standings. Setters write to the championship's current event.
class ChampionshipStandingsEntry : public ModelObject {
public:
    /// What the row holds for one event. Positions count from 1 and are 0 until set.
    struct EventRecord {
        int qualifyingPosition = 0;
        int racePosition = 0;  // For a team, that of its better car.
        bool finished = false;
        int championshipPosition = 0;  // -1 before a row that was added in mid-season existed.
        int cumulativePoints = 0;
        int rank = 0;  // Among the drivers, or among the teams.
    };

    /// Starts a season: zeroes the counters and makes a blank record for every event.
    void CreateEventArrays();
    void ResetPositions();
    std::unique_ptr<ChampionshipStandingsEntry> Clone() const;

    bool IsDriver() const { return driver != nullptr; }
    bool IsTeam() const { return !IsDriver(); }
    /// A driver without points who no longer races in this championship.
    bool IsIdle() const;

    int GetPosition() const { return position; }
    void SetPosition(int value);
    void SetQualifyingPosition(int value);
    void SetRaceResult(int racePosition, bool finished);
    void SetEventRank(int rank);
    void AddPoints(int points);
    void CarryPointsForward();

    /// The season's points up to the championship's current event.
    int GetPoints() const;
    /// The final total; this is the one to read in a past season's table.
    int GetLatestPoints() const;
    int GetPoleCount() const;
    int CountEventRanks(int rank) const;

    // By event index; 0 outside the calendar.
    int GetTotalPointsAt(int event) const;
    int GetPointsAtEvent(int event) const;
    int GetQualifyingPositionAt(int event) const;
    int GetRacePositionAt(int event) const;
    int GetEventRankAt(int event) const;

    // At the last completed event; 0 or false before the first.
    int GetLastEventQualifyingPosition() const;
    int GetLastEventResult() const;
    bool GetLastEventFinished() const;
    int GetLastEventPoints() const;

    /// Negative when this row stands above the other: by points, having raced, countback and name.
    int CompareTo(const ChampionshipStandingsEntry& other) const;
    /// The same for one event alone: by its points, its race position and name.
    int CompareAtEvent(const ChampionshipStandingsEntry& other, int event) const;

    void Serialise(Archive& archive) override;

    std::shared_ptr<Driver> driver;  // Either this or the team is set.
    Ref<Team> team;
    Ref<Championship> championship;
    int races = 0;
    int podiums = 0;
    int wins = 0;
    int retirements = 0;
    int position = 0;  // From 1.
    std::vector<EventRecord> events;

private:
    EventRecord RecordAt(int event) const;
    EventRecord& Current();
    int GetLastCompletedEvent() const;
    const std::string& GetSubjectName() const;
};

}  // namespace undercut
