/*
 * Holds the radio messages of drivers and engineers and picks one that fits the moment. Two
 * constant tables drive it: one gives each category its number of texts, its sender and its name,
 * and the other lays conditions on runs of those texts. The constructor joins them into templates
 * stored under the category's value, and PickText chooses among these for a person. The texts
 * themselves are only named by key here and are resolved when the chosen template is asked for its
 * text.
 */
#include "model/race/messages/MessageTemplateTable.h"

#include "model/people/Person.h"
#include "model/text/TextArgs.h"

#include <fmt/format.h>

namespace undercut {

namespace {

constexpr SubjectKind kDriverSpeaks = SubjectKind::Driver;
// The engineer has no subject kind of his own, so None stands for him as the sender.
constexpr SubjectKind kEngineerSpeaks = SubjectKind::None;
// The number of Radio.Acknowledge texts; the keys made from it run from 1 to 3.
constexpr int kAcknowledgementCount = 3;

struct RadioRow {
    RadioCategory category;
    // Must match the number of texts that exist under the name, as a key is made for every number
    // up to it. CarFailed has 31, so its keys run from Radio.CarFailed.1 to Radio.CarFailed.31.
    int textCount;
    SubjectKind sender;
    // Null for rows that use the shared acknowledgements.
    const char* name = nullptr;  // Its texts are Radio.<name>.1 and so on.
};

// Each category may appear only once, as a second row would replace the first one's texts in the
// table. The order of the rows does not matter, because texts are looked up by category.
constexpr RadioRow kRadioRows[] = {
    {RadioCategory::ChangeToSlicksFromWets, 4, kDriverSpeaks, "ChangeToSlicksFromWets"},
    {RadioCategory::ChangeToWets, 4, kDriverSpeaks, "ChangeToWets"},
    {RadioCategory::ChangeToSlicksFromInters, 4, kDriverSpeaks, "ChangeToSlicksFromInters"},
    {RadioCategory::ChangeToInters, 4, kDriverSpeaks, "ChangeToInters"},
    {RadioCategory::TeamOrderGiven, 4, kDriverSpeaks, "TeamOrderGiven"},
    {RadioCategory::TeamOrderLifted, 4, kDriverSpeaks, "TeamOrderLifted"},
    {RadioCategory::CarFailed, 31, kDriverSpeaks, "CarFailed"},
    {RadioCategory::ConditionLow, 39, kDriverSpeaks, "ConditionLow"},
    {RadioCategory::TyresFading, 5, kDriverSpeaks, "TyresFading"},
    {RadioCategory::TyresAtCliff, 5, kDriverSpeaks, "TyresAtCliff"},
    {RadioCategory::TyresDestroyed, 5, kDriverSpeaks, "TyresDestroyed"},
    {RadioCategory::RanWide, 5, kDriverSpeaks, "RanWide"},
    {RadioCategory::FuelForOneLap, 3, kDriverSpeaks, "FuelForOneLap"},
    {RadioCategory::FuelShort, 5, kDriverSpeaks, "FuelShort"},
    {RadioCategory::FuelToSpare, 5, kDriverSpeaks, "FuelToSpare"},
    {RadioCategory::FuelEmpty, 5, kDriverSpeaks, "FuelEmpty"},
    {RadioCategory::FuelSaving, 5, kDriverSpeaks, "FuelSaving"},
    {RadioCategory::Crashed, 5, kDriverSpeaks, "Crashed"},
    {RadioCategory::RivalHitMe, 7, kDriverSpeaks, "RivalHitMe"},
    {RadioCategory::HitRival, 5, kDriverSpeaks, "HitRival"},
    {RadioCategory::HitTeammate, 5, kDriverSpeaks, "HitTeammate"},
    {RadioCategory::TeammateHitMe, 4, kDriverSpeaks, "TeammateHitMe"},
    {RadioCategory::AnotherRun, 5, kDriverSpeaks, "AnotherRun"},
    {RadioCategory::FirstRun, 4, kDriverSpeaks, "FirstRun"},
    {RadioCategory::SafetyCar, 5, kEngineerSpeaks, "SafetyCar"},
    {RadioCategory::Stoppage, 5, kEngineerSpeaks, "Stoppage"},

    // Calls that nothing in a race makes; they share a few plain acknowledgements.
    {RadioCategory{0x7C6CCD39}, 18, kEngineerSpeaks},
    {RadioCategory{0xAE6F745B}, 8, kEngineerSpeaks},
    {RadioCategory{0xF5A915BC}, 8, kEngineerSpeaks},
    {RadioCategory{0xCB3E1736}, 1, kEngineerSpeaks},
    {RadioCategory{0xC81F82E6}, 1, kDriverSpeaks},
    {RadioCategory{0xDBA4E265}, 1, kDriverSpeaks},
    {RadioCategory{0x47FA1441}, 8, kDriverSpeaks},
    {RadioCategory{0x13A0B183}, 10, kDriverSpeaks},
    {RadioCategory{0x147CFA2B}, 8, kDriverSpeaks},
    {RadioCategory{0x205A3ED9}, 10, kDriverSpeaks},
    {RadioCategory{0xF7DCAE6F}, 5, kDriverSpeaks},
    {RadioCategory{0x180F7743}, 7, kEngineerSpeaks},
    {RadioCategory{0x3531BF82}, 3, kEngineerSpeaks},
    {RadioCategory{0x4FAF19A0}, 5, kDriverSpeaks},
    {RadioCategory{0x9489B7F6}, 2, kDriverSpeaks},
    {RadioCategory{0x2B01026B}, 2, kDriverSpeaks},
    {RadioCategory{0x6F7EDFFB}, 3, kDriverSpeaks},
    {RadioCategory{0x94344A7E}, 1, kDriverSpeaks},
    {RadioCategory{0x50FD6D4A}, 5, kDriverSpeaks},
    {RadioCategory{0x9442E8AE}, 6, kDriverSpeaks},
    {RadioCategory{0x3491F80F}, 4, kDriverSpeaks},
    {RadioCategory{0xDCA12031}, 5, kDriverSpeaks},
    {RadioCategory{0xE6864B06}, 1, kEngineerSpeaks},
    {RadioCategory{0x3FC0B466}, 5, kDriverSpeaks},
    {RadioCategory{0x5136D139}, 5, kDriverSpeaks},
    {RadioCategory{0x3FD7F618}, 3, kDriverSpeaks},
    {RadioCategory{0x524245F7}, 1, kEngineerSpeaks},
    {RadioCategory{0xA7394CF9}, 10, kDriverSpeaks},
    {RadioCategory{0xF7770B43}, 5, kDriverSpeaks},
    {RadioCategory{0xF771D804}, 5, kDriverSpeaks},
    {RadioCategory{0x239B9149}, 8, kDriverSpeaks},
    {RadioCategory{0xB60B6B84}, 5, kDriverSpeaks},
    {RadioCategory{0xD49226BD}, 2, kDriverSpeaks},
    {RadioCategory{0x03F87143}, 2, kDriverSpeaks},
    {RadioCategory{0xBF9D37DE}, 5, kDriverSpeaks},
    {RadioCategory{0x00276C62}, 5, kDriverSpeaks},
    {RadioCategory{0x0D0100F0}, 4, kDriverSpeaks},
    {RadioCategory{0x2DCDF2AD}, 4, kDriverSpeaks},
    {RadioCategory{0xB6945744}, 5, kDriverSpeaks},
    {RadioCategory{0x920427BF}, 4, kDriverSpeaks},
    {RadioCategory{0xF4249BA0}, 5, kDriverSpeaks},
    {RadioCategory{0xFA6D2FC1}, 5, kDriverSpeaks},
    {RadioCategory{0xEA8BFC8D}, 5, kDriverSpeaks},
    {RadioCategory{0x9CE7202A}, 20, kDriverSpeaks},
    {RadioCategory{0x67ECC549}, 5, kDriverSpeaks},
    {RadioCategory{0x397DD588}, 4, kDriverSpeaks},
    {RadioCategory{0x4FB58E26}, 4, kDriverSpeaks},
    {RadioCategory{0xCD83880F}, 10, kDriverSpeaks},
    {RadioCategory{0xEDF7B08A}, 5, kDriverSpeaks},
    {RadioCategory{0xB278D1D9}, 5, kEngineerSpeaks},
    {RadioCategory{0x04240BC1}, 1, kEngineerSpeaks},
    {RadioCategory{0x7CD49CD7}, 1, kEngineerSpeaks},
    {RadioCategory{0xE03449A7}, 2, kEngineerSpeaks},
    {RadioCategory{0x7B57AB2A}, 1, kEngineerSpeaks},
    {RadioCategory{0xC31EB790}, 1, kEngineerSpeaks},
    {RadioCategory{0xC94894F0}, 3, kEngineerSpeaks},
};

// The rows further down refer to these by position, counted from 0, so a new condition belongs at
// the end. The limits on the team's best position overlap: a team in first place meets entries 8,
// 9 and 10 alike, and one in second place only 9 and 10.
constexpr EventCondition kRadioConditions[] = {
    {ConditionType::SessionType, ConditionOperator::Equal, 0},
    {ConditionType::SessionType, ConditionOperator::Equal, 1},
    {ConditionType::PositionsGained, ConditionOperator::Greater, 0},
    {ConditionType::PositionsGained, ConditionOperator::Equal, 0},
    {ConditionType::PositionsGained, ConditionOperator::Less, 0},
    {ConditionType::OpeningRainLevel, ConditionOperator::Greater, 0},
    {ConditionType::EventsRemaining, ConditionOperator::Equal, 0},
    {ConditionType::IsNotSecondDriver, ConditionOperator::Equal, 1},
    {ConditionType::SubjectTeamBestPosition, ConditionOperator::Equal, 1},
    {ConditionType::SubjectTeamBestPosition, ConditionOperator::AtMost, 3},
    {ConditionType::SubjectTeamBestPosition, ConditionOperator::AtMost, 10},
    {ConditionType::GainedRecently, ConditionOperator::Equal, 1},
    {ConditionType::SubjectTeamBestPosition, ConditionOperator::Greater, 10},
    {ConditionType::DriversTitleOpen, ConditionOperator::Equal, 0},
    {ConditionType::TrackHasBeenWet, ConditionOperator::Equal, 1},  // Before a dry line or water that has gone.
};

/// Puts one of the conditions above on a run of a category's texts.
struct RadioConditionRow {
    RadioCategory category;
    // Counted from 0 and both included, while the text keys count from 1: the run 1 to 1 of
    // TeamOrderLifted is the text Radio.TeamOrderLifted.2.
    int firstText, lastText;
    // The position in kRadioConditions.
    int condition;
};

// A category's runs side by side.
// clang-format off
constexpr RadioConditionRow kRadioConditionRows[] = {
    {RadioCategory{0x47FA1441}, 0, 3, 0}, {RadioCategory{0x47FA1441}, 4, 7, 1},
    {RadioCategory{0x147CFA2B}, 0, 3, 0}, {RadioCategory{0x147CFA2B}, 4, 7, 1},
    {RadioCategory{0x13A0B183}, 0, 3, 2}, {RadioCategory{0x13A0B183}, 4, 6, 3}, {RadioCategory{0x13A0B183}, 7, 9, 4},
    {RadioCategory{0x205A3ED9}, 0, 3, 2}, {RadioCategory{0x205A3ED9}, 4, 6, 3}, {RadioCategory{0x205A3ED9}, 7, 9, 4},
    {RadioCategory{0x180F7743}, 0, 0, 5}, {RadioCategory{0x180F7743}, 6, 6, 6},
    {RadioCategory::TeamOrderLifted, 1, 1, 7},
    {RadioCategory{0x9CE7202A}, 0, 4, 8}, {RadioCategory{0x9CE7202A}, 5, 9, 9}, {RadioCategory{0x9CE7202A}, 10, 14, 10},
    {RadioCategory{0x9CE7202A}, 15, 19, 12}, {RadioCategory{0x9CE7202A}, 12, 13, 11},
    {RadioCategory{0x9CE7202A}, 15, 15, 11},
    {RadioCategory{0xCD83880F}, 0, 4, 9}, {RadioCategory{0xCD83880F}, 5, 9, 12},
    {RadioCategory{0xEDF7B08A}, 0, 4, 13},
    {RadioCategory::ChangeToSlicksFromInters, 0, 0, 14}, {RadioCategory::ChangeToSlicksFromInters, 2, 2, 14},
    {RadioCategory::ChangeToSlicksFromWets, 1, 1, 14},
};
// clang-format on

TextTemplate CreateRadioTemplate(const RadioRow& row, int index) {
    // Without a name the keys go round the acknowledgements: index 0 gives 1, index 2 gives 3,
    // index 3 gives 1 again. A row of 18 texts thus names each of the three six times.
    TextTemplate text{row.name ? fmt::format("Radio.{}.{}", row.name, index + 1)
                               : fmt::format("Radio.Acknowledge.{}", index % kAcknowledgementCount + 1),
                      row.sender};
    // Goes through all the rows without stopping at the first match, since runs may overlap and
    // their conditions add up. For category 0x9CE7202A, index 12 lies in the runs 10 to 14 and 12
    // to 13, so it needs both a team position of 10 or better and a recent gain. An index in no
    // run gets no condition and fits at any time.
    for (const RadioConditionRow& rule : kRadioConditionRows) {
        if (rule.category == row.category && index >= rule.firstText && index <= rule.lastText)
            text.conditions.push_back(rule.condition);
    }
    return text;
}

}  // namespace

// The base class keeps only a view of the conditions, which are constants with static storage and
// so outlast the table.
MessageTemplateTable::MessageTemplateTable() : ConditionalTextTable(kRadioConditions) {
    for (const RadioRow& row : kRadioRows) {
        std::vector<TextTemplate> templates;
        for (int i = 0; i < row.textCount; ++i) templates.push_back(CreateRadioTemplate(row, i));
        // PickText makes the same cast, so the value of the category is the key on both sides.
        Add(static_cast<std::uint32_t>(row.category), std::move(templates));
    }
}

const MessageTemplateTable& MessageTemplateTable::Get() {
    // Created on first use, and constant afterwards, so references to its templates stay valid.
    static const MessageTemplateTable table;
    return table;
}

std::string MessageTemplateTable::PickText(RadioCategory category, const std::shared_ptr<Person>& subject) {
    // Shared state, set before the text is chosen and filled in, so that its arguments refer to
    // this person. Nothing here resets it afterwards, so the next reader sees the subject of the
    // last call.
    TextArgs::subject = subject;
    const TextTemplate* text = Get().Pick(static_cast<std::uint32_t>(category), subject);
    // An unknown category, or one in which no text fits, gives an empty string, which callers must
    // be ready for.
    return text ? text->GetText() : std::string();
}

}  // namespace undercut
