/*
 * Holds the starting values of the teams as constant rows and finds them by id. Each row points to
 * one of five shared lists of part types, and its textureId keeps to 1..11, the ids of the livery
 * patterns. In every row secondId equals id, productionMin is below productionMax and
 * productionFactorA is below productionFactorB, which a changed row should keep to.
 */
#include "model/database/TeamDefinitionTable.h"

#include "model/database/RowSearch.h"

namespace undercut {
namespace {

using enum CountryCode;

// The five lists take turns down the table, so a team's id divided by five tells its list:
// remainder 1 has this one, as teams 1, 6 and 11 do. The rows keep only spans of these arrays,
// which must therefore stay at namespace scope.
constexpr int kPowerFirst[] = {1, 3, 0};
// For remainder 2, as in teams 2 and 7. The lists differ in length, so a reader must go by the
// span's size.
constexpr int kGripFirst[] = {2, 4};
// For remainder 3, as in teams 3 and 8.
constexpr int kFrontWingFirst[] = {5, 3};
// For remainder 4, as in teams 4 and 9.
constexpr int kBrakesFirst[] = {0, 1};
// For remainder 0, as in teams 5 and 10. Over the five lists, each part type from 0 to 5 appears
// exactly twice.
constexpr int kHandlingFirst[] = {5, 4, 2};

// clang-format off
constexpr TeamDefinition kTeamDefinitions[] = {
    {1, "Eisvogel Werke", Germany, 1, kPowerFirst, 0, 1.0f, 0.6f, 60, 65, 5, 1.0f, 0, 0, 1, 0.9f, 1.0f, 0.7110962f},
    {2, "Harrier Racing", UnitedKingdom, 2, kGripFirst, 3, 0.6f, 0.9f, 45, 65, 9, 1.0f, 1, 1, 3, 0.9f, 1.0f, 0.7000642f},
    {3, "Ashcombe GP", UnitedKingdom, 3, kFrontWingFirst, 2, 0.8f, 0.6f, 45, 65, 2, 0.88f, 2, 2, 2, 0.7f, 0.9f, 0.6708508f},
    {4, "Falco Corse", Italy, 4, kBrakesFirst, 1, 0.8f, 0.8f, 60, 65, 6, 1.0f, 0, 3, 11, 0.9f, 1.0f, 0.71359f},
    {5, "Raiden Works", Japan, 5, kHandlingFirst, 1, 0.3f, 1.0f, 40, 60, 4, 0.9f, 4, 7, 5, 0.7f, 0.9f, 0.6653954f},
    {6, "Northgate Racing", UnitedKingdom, 6, kPowerFirst, 3, 0.5f, 0.6f, 30, 40, 8, 0.75f, 5, 5, 6, 0.5f, 0.6f, 0.6103038f},
    {7, "Libeccio Racing", Italy, 7, kGripFirst, 2, 0.3f, 0.7f, 25, 35, 1, 0.25f, 6, 6, 7, 0.4f, 0.5f, 0.5898088f},
    {8, "Pennant Motorsport", UnitedKingdom, 8, kFrontWingFirst, 3, 0.4f, 0.6f, 20, 30, 9, 0.13f, 7, 7, 8, 0.3f, 0.5f, 0.5891216f},
    {9, "Gletscher Racing", Switzerland, 9, kBrakesFirst, 0, 0.6f, 0.9f, 15, 25, 3, 0.25f, 8, 8, 9, 0.2f, 0.4f, 0.5808936f},
    {10, "Marlowe Engineering", UnitedKingdom, 10, kHandlingFirst, 1, 0.2f, 0.4f, 15, 25, 5, 0.38f, 9, 9, 10, 0.1f, 0.2f, 0.5517302f},
    {11, "Caravela Racing", Portugal, 11, kPowerFirst, 3, 0.9f, 0.6f, 55, 65, 2, 0.4f, 10, 10, 1, 0.9f, 1.0f, 0.52f},
    {12, "Ironwood Racing", UnitedStates, 12, kGripFirst, 1, 1.0f, 0.5f, 55, 65, 1, 0.3f, 0, 0, 8, 0.9f, 1.0f, 0.5f},
    {13, "Équipe Vauban", France, 13, kFrontWingFirst, 0, 0.8f, 0.6f, 30, 40, 6, 0.2f, 10, 1, 9, 0.7f, 0.8f, 0.48f},
    {14, "Meseta Motorsport", Spain, 14, kBrakesFirst, 1, 0.8f, 0.8f, 40, 50, 5, 0.3f, 4, 2, 6, 0.6f, 0.7f, 0.47f},
    {15, "Polyus Racing", Russia, 15, kHandlingFirst, 0, 0.4f, 0.6f, 55, 65, 4, 0.6f, 14, 3, 5, 0.8f, 0.9f, 0.46f},
    {16, "Lanterna Corse", Italy, 16, kPowerFirst, 3, 0.5f, 0.8f, 50, 60, 0, 0.5f, 15, 4, 4, 0.5f, 0.6f, 0.43f},
    {17, "Obsidiana Racing", Mexico, 17, kGripFirst, 0, 0.3f, 0.7f, 25, 35, 1, 0.4f, 16, 5, 7, 0.4f, 0.6f, 0.39f},
    {18, "Tsubame Racing", Japan, 18, kFrontWingFirst, 1, 0.4f, 0.6f, 20, 30, 2, 0.1f, 0, 6, 7, 0.3f, 0.4f, 0.36f},
    {19, "Officine Brera", Italy, 19, kBrakesFirst, 3, 0.5f, 0.2f, 10, 20, 3, 0.05f, 18, 7, 9, 0.1f, 0.2f, 0.34f},
    {20, "Kranich Sport", Germany, 20, kHandlingFirst, 3, 0.6f, 0.9f, 30, 60, 3, 0.5f, 19, 8, 11, 0.4f, 0.8f, 0.38f},
    {21, "Foxhollow Racing", UnitedKingdom, 21, kPowerFirst, 0, 0.1f, 0.2f, 50, 60, 2, 0.3f, 8, 9, 10, 0.9f, 1.0f, 0.3112728f},
    {22, "Monsoon Motorsport", India, 22, kGripFirst, 0, 0.2f, 0.4f, 55, 65, 3, 0.3f, 1, 10, 1, 0.8f, 1.0f, 0.2740678f},
    {23, "Timberline Racing", Canada, 23, kFrontWingFirst, 2, 0.3f, 0.1f, 25, 35, 4, 0.2f, 2, 0, 3, 0.7f, 0.8f, 0.2518216f},
    {24, "Revontuli Racing", Finland, 24, kBrakesFirst, 3, 0.2f, 0.3f, 15, 20, 0, 0.1f, 0, 1, 4, 0.6f, 0.7f, 0.2600716f},
    {25, "Sokol Sport", Russia, 25, kHandlingFirst, 0, 0.1f, 0.2f, 20, 60, 7, 0.1f, 4, 2, 5, 0.5f, 0.6f, 0.2737038f},
    {26, "Tucano Racing", Brazil, 26, kPowerFirst, 3, 0.2f, 0.3f, 25, 40, 0, 0.05f, 5, 3, 11, 0.4f, 0.5f, 0.2720288f},
    {27, "Jade River Racing", China, 27, kGripFirst, 1, 0.1f, 0.2f, 20, 45, 7, 0.05f, 6, 4, 7, 0.35f, 0.45f, 0.251541f},
    {28, "Brumby Motorsport", Australia, 28, kFrontWingFirst, 1, 0.1f, 0.1f, 10, 25, 0, 0.05f, 7, 5, 8, 0.3f, 0.4f, 0.17242542f},
    {29, "Dust Devil Racing", UnitedStates, 29, kBrakesFirst, 0, 0.1f, 0.2f, 15, 25, 0, 0.1f, 8, 6, 9, 0.25f, 0.35f, 0.2352244f},
    {30, "Tinker Lane Racing", UnitedKingdom, 30, kHandlingFirst, 1, 0.2f, 0.1f, 20, 30, 6, 0.05f, 9, 7, 6, 0.2f, 0.3f, 0.243674f},
};
// clang-format on

}  // namespace

// The span views the constant array and copies nothing, so every table object shares the same rows
// and pointers to them stay good for the whole run.
TeamDefinitionTable::TeamDefinitionTable() : rows(kTeamDefinitions) {}

// Gives null for an id outside 1..30, such as 0, so a caller with an unchecked id must test the
// result. Ids start at 1 and indexes at 0: team 20 is rows[19].
const TeamDefinition* TeamDefinitionTable::GetDefinition(int id) const {
    return FindRow(rows, &TeamDefinition::id, id);
}

}  // namespace undercut
