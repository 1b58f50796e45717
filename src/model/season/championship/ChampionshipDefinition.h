#pragma once

#include <span>
#include <string_view>

namespace undercut {

/// The three series, by tier.
constexpr int kTopTier = 0;
constexpr int kMiddleTier = 1;
constexpr int kLowestTier = 2;
constexpr int kTierCount = 3;

/// The fixed data of one racing series.
struct ChampionshipDefinition {
    struct Round {
        int circuitId;
        int week;  // Week 1 begins on the first Sunday of the year.
    };
    struct Range {
        int min;
        int max;
    };

    int tier;
    std::string_view nameKey;
    std::span<const Round> rounds;
    float promotionAmount;  // Millions, paid to a team promoted into this series.
    std::span<const int> teamIds;
    int midSeasonIndex;
    int midSeasonReviewValue;
    Range progressRange;
    float carScale;
    Range partGainRange;  // Levels that a rival's part improvement adds; the maximum is excluded.
    float ratingMin;
    float ratingMax;   // A part that reaches it has every part of the series rebased.
    int prizeFund;     // Millions, of which each place of the final standings gets a share.
    int secondFigure;  // The television audience, in millions.
    int partGainThreshold;
    float youngDriverFactor;
};

/// The definitions of the three series, top tier first.
class ChampionshipDefinitionTable {
public:
    /// Null outside the table.
    static const ChampionshipDefinition* GetByIndex(int index);
    static const ChampionshipDefinition* FindByTier(int tier);
    static int GetLastRowReviewValue();
};

}  // namespace undercut
