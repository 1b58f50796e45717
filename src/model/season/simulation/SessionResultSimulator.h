#pragma once

#include <memory>
#include <vector>

#include "model/season/calendar/RaceResultList.h"

namespace undercut {

class Championship;
class Circuit;
class RaceWeekend;

/// Makes up the results of sessions that nobody watches, from the strength of the cars and their drivers.
class SessionResultSimulator {
public:
    /// The results of the weekend's current session. A race starts from the timed session built before it.
    std::vector<RaceResultEntry> BuildResults(const Championship& championship, const RaceWeekend& weekend);
    /// A dry timed session of any length that belongs to no weekend.
    std::vector<RaceResultEntry> BuildQuickTimedResults(const Championship& championship, const Circuit& circuit,
                                                        float sessionSeconds);
    void Clear();

    /// More laps first; on the same lap, running cars by time and then retired cars, the last to stop first.
    static void SortRaceResults(std::vector<RaceResultEntry>& entries);
    /// By best lap, with the cars that set none last.
    static void SortTimedResults(std::vector<RaceResultEntry>& entries);

private:
    struct CarPerformance {
        std::shared_ptr<Driver> driver;
        float score = 0.0f;    // 0 to 1.
        float lapTime = 0.0f;  // Seconds.
    };

    void BuildPerformanceList(const Championship& championship, const Circuit& circuit);
    std::vector<RaceResultEntry> BuildTimedSessionResults(const Championship& championship,
                                                          const RaceWeekend& weekend) const;
    std::vector<RaceResultEntry> BuildRaceResults(const RaceWeekend& weekend) const;

    std::vector<CarPerformance> performances;  // Best first.
    RaceResultList qualifying;
};

}  // namespace undercut
