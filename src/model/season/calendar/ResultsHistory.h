#pragma once

#include <vector>

#include "model/race/session/SessionTypes.h"
#include "model/season/calendar/RaceResultList.h"

namespace undercut {

class Championship;
class DriverCar;

/// The results of one weekend. Recording a list also awards its points and updates the standings.
class ResultsHistory {
public:
    /// The last race's list, else the last timed session's, else null.
    const RaceResultList* GetLatest() const;
    /// Null until a session of that type has been recorded.
    const RaceResultList* GetFirstList(SessionType type) const;
    bool HasRaceResults() const { return !raceResults.empty(); }
    /// The car that takes the grid slot of a qualifier who has since left the team: that of the replacement.
    static DriverCar* FindGridCar(const Driver& driver, const std::vector<RaceResultEntry>& entries);

    /// Records the running order of the game's race session.
    void RecordSession();
    void RecordList(std::vector<RaceResultEntry> entries, Championship& championship, SessionType type);
    void Clear();

    void Serialise(Archive& archive);

    std::vector<RaceResultList> timedResults;
    std::vector<RaceResultList> raceResults;

private:
    static void AwardPoints(RaceResultEntry& entry, const Championship& championship, int index);
    static void ComputeGaps(std::vector<RaceResultEntry>& entries, SessionType type);
    static void UpdateStandings(Championship& championship, SessionType type, const RaceResultList& list);
};

}  // namespace undercut
