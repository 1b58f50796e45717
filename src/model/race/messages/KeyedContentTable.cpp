/*
 * Holds the banner texts for race events, with a priority and a content id for each kind. One
 * static list of rows feeds everything: the constructor turns each row into text templates stored
 * under the row's id, and the two lookups by kind read the row directly. To show a banner, a
 * caller gets the id from the kind and then picks a text under that id through the base class. The
 * conditions are named by an enum whose values are positions in the condition array, so the two
 * must stay in step.
 */
#include "model/race/messages/KeyedContentTable.h"

#include "base/Lists.h"

#include <fmt/format.h>

namespace undercut {

namespace {

/// The rows of kBannerConditions.
enum BannerCondition {
    // Each name stands for the array entry at the same position. A new condition must go into both
    // at the same place, or all later names would point at the wrong test.
    NotInRace,
    ByHalfASecond,
    // Also true when places were gained or none changed, as it only asks for -1 or more. Together
    // with the next it covers every case: -1 falls here and -2 there.
    LostOnePlaceAtMost,
    LostSeveralPlaces,
    InRace,
    TeamOnTop,
    PlayersCar,
    NotInOpeningScramble,
    InQualifying,
    NotFirstTimedLap,
    // Overlaps the three below: a gain of two satisfies this and GainedTwo, so texts of both sorts
    // can be picked.
    GainedPlaces,
    GainedTwo,
    GainedThree,
    GainedMany,
    // The same test as NotInOpeningScramble, under a name that suits lap and sector times.
    HasTimesToBeat,
};

// Static storage, so the span that the base class keeps stays valid as long as the table.
constexpr EventCondition kBannerConditions[] = {
    {ConditionType::SessionType, ConditionOperator::NotEqual, 1},           // NotInRace
    {ConditionType::PoleMargin, ConditionOperator::Less, -0.5f},            // ByHalfASecond
    {ConditionType::PositionsGained, ConditionOperator::AtLeast, -1},       // LostOnePlaceAtMost
    {ConditionType::PositionsGained, ConditionOperator::Less, -1},          // LostSeveralPlaces
    {ConditionType::SessionType, ConditionOperator::Equal, 1},              // InRace
    {ConditionType::SubjectTeamBestPosition, ConditionOperator::Equal, 1},  // TeamOnTop
    {ConditionType::CarIsPlayers, ConditionOperator::Equal, 1},             // PlayersCar
    {ConditionType::CurrentLap, ConditionOperator::NotEqual, 1},            // NotInOpeningScramble
    {ConditionType::SessionType, ConditionOperator::Equal, 0},              // InQualifying
    {ConditionType::CurrentLap, ConditionOperator::NotEqual, 2},            // NotFirstTimedLap
    {ConditionType::PositionsGained, ConditionOperator::AtLeast, 1},        // GainedPlaces
    {ConditionType::PositionsGained, ConditionOperator::Equal, 2},          // GainedTwo
    {ConditionType::PositionsGained, ConditionOperator::Equal, 3},          // GainedThree
    {ConditionType::PositionsGained, ConditionOperator::Greater, 3},        // GainedMany
    {ConditionType::CurrentLap, ConditionOperator::NotEqual, 1},            // HasTimesToBeat
};

struct BannerRow {
    const char* name;  // Its texts are Banner.<name>.1 and so on.
    // The key under which the texts are stored. It must be unique, as a second row with the same
    // id would replace the first row's texts.
    std::uint32_t id;
    int priority;
    // One inner list for each text, and all the conditions in it must hold. The default is one
    // list with nothing in it, so a row that gives none still has one text, which always fits. An
    // empty outer list would mean no text at all.
    std::vector<std::vector<int>> conditionsByText = {{}};
};

/// In the order of RaceMessageKind, followed by the texts that belong to no kind.
const std::vector<BannerRow>& GetBannerRows() {
    // The position of a row is the number of its kind, so a row put in the middle shifts the
    // priority and id of every kind after it.
    static const std::vector<BannerRow> rows{
        {"NewLeader",
         0x7DE7E7DD,
         1,
         {{NotInRace, ByHalfASecond}, {NotInRace, LostOnePlaceAtMost}, {NotInRace, LostSeveralPlaces}, {InRace}}},
        {"FastestLap",
         0xDF8DE579,
         1,
         {{TeamOnTop, PlayersCar, NotInOpeningScramble, InQualifying},
          {NotFirstTimedLap, PlayersCar, NotInOpeningScramble, InQualifying},
          {NotFirstTimedLap, PlayersCar, NotInOpeningScramble, InRace}}},
        {"LeftPitBox", 0x4FD1775C, 0, {{PlayersCar}}},
        {"EnteredPits", 0xD0B1AE0C, 0, {{InQualifying, PlayersCar}, {InRace, PlayersCar}}},
        {"FlyingLapStarted", 0x4EC155D3, 0, {{PlayersCar}}},
        {"Puncture", 0xA674FB4A, 1},
        {"Breakdown", 0x1DA8077A, 2},
        {"Spin", 0x04C62051, 2},
        {"RanWide", 0x7769040D, 1},
        {"Crash", 0xA056BA75, 2},
        {"OutOfFuel", 0x198335B3, 1, {{InRace}}},
        {"PlacesGained",
         0x4AD72458,
         1,
         {{GainedPlaces, PlayersCar, InQualifying},
          {GainedPlaces, PlayersCar, InRace},
          {GainedTwo, PlayersCar, InRace},
          {GainedThree, PlayersCar, InRace},
          {GainedMany, PlayersCar, InRace}}},
        {"UnderAttack", 0xB49B5A95, 0, {{PlayersCar, NotInOpeningScramble, InRace}}},
        {"LetTeammatePass", 0x16B673C2, 0, {{NotInOpeningScramble, InRace}}},
        {"BlueFlag", 0xEA43162D, 0, {{PlayersCar}}},
        {"PlacesLost", 0x43D4E945, 0, {{PlayersCar, LostOnePlaceAtMost}, {PlayersCar, LostSeveralPlaces}}},
        {"PersonalBestLap", 0x0077246B, 0, {{HasTimesToBeat, PlayersCar}}},
        {"SessionBestSector", 0xBC25D3E2, 1, {{HasTimesToBeat, InRace}, {NotInRace}}},
        {"PersonalBestSector", 0xAC2A9C61, 1, {{PlayersCar, HasTimesToBeat}}},
        {"FastestPitStop", 0x5E30C133, 2, {{PlayersCar}}},
        {"Rejoined", 0x2FC559CB, 0, {{PlayersCar, InRace}}},
        {"Attacking", 0xE3D7FAD8, 0, {{PlayersCar, NotInOpeningScramble}}},
        {"NewLap", 0x8AE087FB, 0, {{InRace}}},
        {"LastLap", 0x271F9E67, 2, {{InQualifying}, {InRace}}},
        {"ChequeredFlag", 0x620BF68E, 2, {{InQualifying}, {InRace}}},
        {"Contact", 0xE7F56712, 2},
        {"LostPace", 0xBF9D37DE, 0},
        {"Penalty", 0xE31468E4, 2},
        {"Investigation", 0x50132253, 0},
        {"NoFurtherAction", 0xBF631B19, 0},
        {"YellowFlag", 0x7B96B07B, 0},
        {"SafetyCar", 0xE7D25BC6, 0},
        {"GreenFlag", 0x180F3AD6, 0},
    };
    return rows;
}

const BannerRow* FindBannerRow(RaceMessageKind kind) {
    // The range test keeps None, and any value outside the kinds, from being used as an index.
    return kind >= RaceMessageKind::NewLeader && kind < RaceMessageKind::None ? &At(GetBannerRows(), kind) : nullptr;
}

}  // namespace

KeyedContentTable::KeyedContentTable() : ConditionalTextTable(kBannerConditions) {
    for (const BannerRow& row : GetBannerRows()) {
        std::vector<TextTemplate> templates;
        for (const std::vector<int>& rules : row.conditionsByText)
            templates.push_back(
                {fmt::format("Banner.{}.{}", row.name, templates.size() + 1), SubjectKind::None, rules});
        Add(row.id, std::move(templates));
    }
}

const KeyedContentTable& KeyedContentTable::Get() {
    // Built on the first call and shared from then on.
    static const KeyedContentTable table;
    return table;
}

int KeyedContentTable::GetPriorityOfKind(RaceMessageKind kind) {
    const BannerRow* row = FindBannerRow(kind);
    // A kind without a row ranks with the lowest rows, which also have 0.
    return row ? row->priority : 0;
}

std::uint32_t KeyedContentTable::GetContentIdOfKind(RaceMessageKind kind) {
    const BannerRow* row = FindBannerRow(kind);
    // No row uses this value as its id, so looking it up in the table gives an empty list.
    return row ? row->id : kNoContent;
}

}  // namespace undercut
