#pragma once

namespace undercut {

class Archive;

/// How a championship invents the seasons before a new career. Nothing changes the seed, so the same field always
/// gets the same past.
struct ChampionshipSimulationSettings {
    void Serialise(Archive& archive);

    int seed = 0;
    int earliestCareerStartAge = 18;
    int latestCareerStartAge = 22;        // Excluded from the draw.
    float scoreSpread = 0.35f;            // The width of the luck in a race score.
    float retirementProbability = 0.03f;  // Per driver and race.
    int seasons = 10;
};

}  // namespace undercut
