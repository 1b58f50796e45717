#pragma once

#include <vector>

#include "model/season/simulation/ChampionshipSimulationSettings.h"
#include "model/season/simulation/SubtractiveRandom.h"
#include "model/season/standings/ChampionshipHistory.h"

namespace undercut {

/// Invents the ten seasons before a new career, for the championship's history and its drivers' records.
///
/// It has a generator of its own, seeded from the championship's settings, so the same field always has the same past.
class ChampionshipSimulator {
public:
    explicit ChampionshipSimulator(Championship& simulated);

    void Run();

private:
    /// A driver's years with one team.
    struct Spell {
        SimulatedTeamResult* team;
        int firstSeason;  // 0 is the oldest simulated season.
    };

    struct SimulatedDriver {
        Driver* driver = nullptr;
        SimulatedTeamResult* team = nullptr;
        std::vector<Spell> spells;
        int careerStartAge = 0;
        int careerYears = 0;
        bool racing = false;  // Drivers whose career has not begun only make up the numbers.
        float score = 0.0f;
        int wins = 0;
        int points = 0;
        int podiums = 0;
        int retirements = 0;  // Only those of the latest kind go on the driver's record.
        int titles = 0;
    };

    void BuildDriverEntries();
    void InitDriverCareer(SimulatedDriver& entry);
    void BuildCareerTimeline(SimulatedDriver& entry);
    SimulatedTeamResult& PickTeamUpTo(int rating);
    std::vector<SimulatedDriver*> PrepareSeason(int season);
    void ResetTeamTotals();
    void SimulateRace(std::vector<SimulatedDriver*>& field);
    float DrawRaceScore(const SimulatedDriver& entry);
    /// The drivers are in final order. A team's titles are read from the history's tables instead.
    static void AwardTitle(std::vector<SimulatedDriver*>& finalOrder);
    void WriteCareerRecords(const std::vector<SimulatedDriver*>& finalOrder, int year) const;

    Championship& championship;
    const ChampionshipSimulationSettings settings;
    SubtractiveRandom random;
    std::vector<SimulatedTeamResult> teams;  // Weakest first.
    std::vector<SimulatedDriver> drivers;
};

}  // namespace undercut
