#include "model/season/simulation/ChampionshipSimulationSettings.h"

#include "base/Archive.h"

namespace undercut {
namespace {

// Beyond these a past would take too long to invent or have no racing in it.
constexpr int kMaxSeasons = 50;
constexpr int kMaxCareerStartAge = 60;

}  // namespace

void ChampionshipSimulationSettings::Serialise(Archive& archive) {
    archive("seed", seed);
    archive.InRange("earliestCareerStartAge", earliestCareerStartAge, 0, kMaxCareerStartAge);
    archive.InRange("latestCareerStartAge", latestCareerStartAge, earliestCareerStartAge, kMaxCareerStartAge);
    archive.InRange("scoreSpread", scoreSpread, 0.0f, 1.0f);
    archive.InRange("retirementProbability", retirementProbability, 0.0f, 1.0f);
    archive.InRange("seasons", seasons, 0, kMaxSeasons);
}

}  // namespace undercut
