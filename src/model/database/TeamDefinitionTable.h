#pragma once

#include <span>
#include <string_view>

#include "model/database/CountryCode.h"

namespace undercut {

/// What a team is like when a career starts.
struct TeamDefinition {
    int id;
    std::string_view nameKey;  // Team names are not translated, so the key is the name itself.
    CountryCode countryCode;
    int secondId;
    std::span<const int> partPriority;  // CarPartType values that its factory develops first.
    int partPolicy;                     // 0..3.
    float carSecondValue;               // 0..1.
    float carFirstValue;                // 0..1.
    int productionMin;
    int productionMax;
    int productionIndex;
    float firstTeamValue;  // Its engineers' rating, 0..1.
    int firstIndex;
    int secondIndex;
    int textureId;  // A row of the texture path table.
    float productionFactorA;
    float productionFactorB;
    float rating;  // Its prestige, 0..1.
};

/// The 30 teams, in id order: 1-10 start in the top series, 21-30 in the lowest.
class TeamDefinitionTable {
public:
    TeamDefinitionTable();

    const TeamDefinition* GetDefinition(int id) const;

    std::span<const TeamDefinition> rows;
};

}  // namespace undercut
