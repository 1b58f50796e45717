#include "model/season/championship/ChampionshipDefinition.h"

#include <array>

#include "base/Lists.h"

namespace undercut {
namespace {

// The lower series race in weeks when a higher one does, so there is usually news from the rest of the sport.
constexpr ChampionshipDefinition::Round kTopTierRounds[] = {
    {39, 12},  // Wattle Creek
    {1, 14},   // Yunhai
    {28, 16},  // Al Sarab
    {11, 18},  // Costa Bruma
    {15, 21},  // Castelvento
    {6, 23},   // Kestrel Bay
    {9, 25},   // Aldermoor
    {19, 27},  // Falkenried
    {0, 30},   // Valdrenne
    {34, 32},  // Zimnegorsk
    {18, 35},  // Kaapvlei
    {38, 37},  // Lantern Quay
    {40, 39},  // Kirisawa
    {25, 41},  // Red Mesa
    {32, 44},  // Porto Arara
    {43, 46},  // Marsa Noor
};

constexpr ChampionshipDefinition::Round kMiddleTierRounds[] = {
    {4, 12},   // Yunhai
    {42, 14},  // Kirisawa
    {29, 18},  // Al Sarab
    {16, 21},  // Castelvento
    {21, 23},  // Falkenried
    {0, 27},   // Valdrenne
    {9, 30},   // Aldermoor
    {8, 32},   // Kestrel Bay
    {25, 35},  // Red Mesa
    {32, 39},  // Porto Arara
    {45, 41},  // Marsa Noor
};

constexpr ChampionshipDefinition::Round kLowestTierRounds[] = {
    {20, 12},  // Falkenried
    {17, 14},  // Castelvento
    {11, 16},  // Costa Bruma
    {9, 18},   // Aldermoor
    {36, 21},  // Zimnegorsk
    {7, 25},   // Kestrel Bay
    {23, 27},  // Red Mesa
    {18, 30},  // Kaapvlei
    {41, 32},  // Kirisawa
    {2, 35},   // Yunhai
};

constexpr std::array kTopTierTeams = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array kMiddleTierTeams = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
constexpr std::array kLowestTierTeams = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30};

constexpr std::array<ChampionshipDefinition, kTierCount> kDefinitions = {{
    {.tier = kTopTier,
     .nameKey = "Championship.Top.Name",
     .rounds = kTopTierRounds,
     .promotionAmount = 10.0f,
     .teamIds = kTopTierTeams,
     .midSeasonIndex = 8,
     .midSeasonReviewValue = 3000,
     .progressRange = {20, 30},
     .carScale = 5.0f,
     .partGainRange = {40, 60},
     .ratingMin = 600.0f,
     .ratingMax = 2850.0f,
     .prizeFund = 300,
     .secondFigure = 425,
     .partGainThreshold = 100,
     .youngDriverFactor = 0.6f},
    {.tier = kMiddleTier,
     .nameKey = "Championship.Middle.Name",
     .rounds = kMiddleTierRounds,
     .promotionAmount = 5.0f,
     .teamIds = kMiddleTierTeams,
     .midSeasonIndex = 5,
     .midSeasonReviewValue = 2000,
     .progressRange = {20, 30},
     .carScale = 3.5f,
     .partGainRange = {30, 50},
     .ratingMin = 200.0f,
     .ratingMax = 1550.0f,
     .prizeFund = 225,
     .secondFigure = 100,
     .partGainThreshold = 115,
     .youngDriverFactor = 0.65f},
    {.tier = kLowestTier,
     .nameKey = "Championship.Lowest.Name",
     .rounds = kLowestTierRounds,
     .promotionAmount = 0.0f,
     .teamIds = kLowestTierTeams,
     .midSeasonIndex = 5,
     .midSeasonReviewValue = 1500,
     .progressRange = {20, 30},
     .carScale = 2.0f,
     .partGainRange = {20, 40},
     .ratingMin = 0.0f,
     .ratingMax = 900.0f,
     .prizeFund = 150,
     .secondFigure = 40,
     .partGainThreshold = 125,
     .youngDriverFactor = 0.7f},
}};

}  // namespace

const ChampionshipDefinition* ChampionshipDefinitionTable::GetByIndex(int index) {
    return index >= 0 && index < kTierCount ? &At(kDefinitions, index) : nullptr;
}

const ChampionshipDefinition* ChampionshipDefinitionTable::FindByTier(int tier) {
    return GetByIndex(tier);
}

int ChampionshipDefinitionTable::GetLastRowReviewValue() {
    return kDefinitions.back().midSeasonReviewValue;
}

}  // namespace undercut
