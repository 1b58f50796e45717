#pragma once

#include "model/race/tyres/TyreTypes.h"

#include <memory>
#include <vector>

namespace undercut {

class PitStrategy;
class TyreSet;

/// One order of dry tyres in which the rest of a race could be run.
class TyreStrategy {
public:
    /// The seconds that strategists reckon a pit stop to lose.
    static constexpr float kStopTime = 26;

    /// Every plan of one to three stints, for rules with two or with three dry options.
    static std::vector<TyreStrategy> CreateTable(int dryOptionCount);

    explicit TyreStrategy(std::vector<TyreOption> stintOptions);

    /// Runs each stint until its tyres are finished, over a distance in metres.
    void Evaluate(const PitStrategy& owner, float distance);
    float GetTotalTime() const;

    std::vector<TyreOption> options;
    std::shared_ptr<TyreSet> firstTyres;  // The set to fit next.
    float total = 0;                      // Seconds lost to tyre wear.
    bool coversRace = false;
};

}  // namespace undercut
