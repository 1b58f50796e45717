#pragma once

#include <string>
#include <vector>

namespace undercut {

/// What happened at one race weekend.
struct WeekendReport {
    struct CarResult {
        std::string driver;
        std::string team;
        float qualifyingLap = 0;  // Seconds; 0 without a lap, as is `bestLap`.
        int grid = 0;
        int position = 0;
        int laps = 0;
        float bestLap = 0;
        int stops = 0;
        bool retired = false;
        bool player = false;
        int lap1Position = 0;  // 0 for a car that did not finish the first lap.
    };

    int laps = 0;
    float miles = 0;  // Of one lap.
    bool wet = false;
    int neutralisations = 0;  // Safety cars and stoppages.
    int overtakes = 0;        // Places that changed hands on the track.
    double simulatedSeconds = 0;
    double wallSeconds = 0;
    std::vector<CarResult> cars;      // In finishing order.
    std::vector<std::string> faults;  // Cars that were stuck or off the road, and sessions that did not end.
};

}  // namespace undercut
