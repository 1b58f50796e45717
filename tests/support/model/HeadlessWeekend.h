#pragma once

#include <cstdint>
#include <functional>

#include "support/model/RaceMarshal.h"
#include "support/model/WeekendReport.h"

namespace undercut {

struct WeekendOptions {
    enum class Weather { Dry, Wet, Changeable };

    std::uint32_t seed = 1;
    int circuitId = 0;
    int tier = 0;
    Weather weather = Weather::Dry;
    int playerTeamId = 0;  // 0 for a midfield team of the tier.
};

/// One race weekend of a new game, run on the model alone. It owns the current game for as long as it lives.
class HeadlessWeekend {
public:
    static constexpr int kStepsPerSecond = 30;

    /// Throws for an unknown circuit or tier.
    explicit HeadlessWeekend(const WeekendOptions& options = {});
    HeadlessWeekend(const HeadlessWeekend&) = delete;
    HeadlessWeekend& operator=(const HeadlessWeekend&) = delete;
    ~HeadlessWeekend();

    /// Qualifying, then the race.
    WeekendReport RunWeekend();

    // The same in stages.
    void StartTimedSession();
    /// Lights out, after the timed session if one is running and otherwise from a made-up grid.
    void StartRace();
    /// One frame at the slowest game speed.
    void Step();
    /// False when the session or the time ran out first.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    void RunFor(float seconds);
    /// Runs the race to its end and reports on it.
    WeekendReport FinishRace();

    /// Writes the game to an archive and carries on from what is read back.
    void SaveAndReload();

    const std::vector<std::string>& GetFaults() const { return report.faults; }

    bool ordersPlayerCars = true;
    /// Off, the player's cars race on what the new weekend gave them, while they still go out to qualify.
    bool ordersPlayerCarsInRace = true;

private:
    void RunToEnd();

    WeekendReport report;
    RaceMarshal marshal;
    int steps = 0;
};

}  // namespace undercut
