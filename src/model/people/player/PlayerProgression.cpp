/*
 * Turns game events into experience points and points into levels, with progress through each
 * level. Award finds the running progression and passes the event to AddExperience, which caps the
 * total, reports it to the leaderboard and signals the gain. The level functions are static and
 * work from one table of level ends, so they can also describe a total other than the current one.
 */
#include "model/people/player/PlayerProgression.h"

#include "base/Lists.h"
#include "base/Math.h"
#include "base/Service.h"
#include "model/game/Achievements.h"
#include "text/NumberFormatting.h"

#include <fmt/format.h>

#include <array>

namespace undercut {
namespace {

// Where each level ends and the next begins.
constexpr std::array<std::int64_t, PlayerProgression::kLevelCount> kLevelEnds = {
    500,       1'000,     2'000,     3'000,     4'500,     6'000,     8'000,     10'000,    14'000,    18'000,
    22'000,    27'000,    32'000,    37'000,    42'000,    50'000,    58'000,    66'000,    74'000,    82'000,
    90'000,    100'000,   110'000,   120'000,   130'000,   140'000,   160'000,   180'000,   200'000,   250'000,
    300'000,   350'000,   400'000,   500'000,   600'000,   700'000,   800'000,   900'000,   1'000'000, 1'100'000,
    1'200'000, 1'300'000, 1'400'000, 1'500'000, 1'600'000, 1'700'000, 1'800'000, 1'900'000, 2'000'000, 2'500'000,
};
// The end of the last level is also the highest total, so experience stops at 2,500,000.
constexpr std::int64_t kExperienceCap = kLevelEnds.back();

std::int64_t GetExperiencePoints(ExperienceEvent event, std::int64_t amount) {
    switch (event) {
        // Clamping keeps a restored score from lowering the total or exceeding the cap.
        case ExperienceEvent::Restored: return std::clamp<std::int64_t>(amount, 0, kExperienceCap);
        case ExperienceEvent::RandomEventCompleted: return 20;
        case ExperienceEvent::DesignedPartFitted: return 25;
        case ExperienceEvent::Podium:
        case ExperienceEvent::BestDriverAward:
        case ExperienceEvent::BestTeamAward:
        case ExperienceEvent::CarComparisonSeen: return 50;
        case ExperienceEvent::RaceCompleted: return 100;
        case ExperienceEvent::TeamTitle: return 500;
        case ExperienceEvent::Promotion: return 2500;
    }
    return 0;
}

}  // namespace

void PlayerProgression::Award(ExperienceEvent event) {
    if (auto* progression = Service<PlayerProgression>::Find()) progression->AddExperience(event);
}

void PlayerProgression::AddExperience(ExperienceEvent event, std::int64_t amount, bool notify) {
    const std::int64_t previous = experience;
    // Restored points are added like any others, so the total equals the restored score only when
    // it starts from zero, as after Reset.
    experience = std::min(experience + GetExperiencePoints(event, amount), kExperienceCap);
    ReportPlayerLevel(Leaderboard::Experience, experience);
    // The signal goes out after the total has changed, so a listener gets the old level and points
    // as arguments and can read the new ones from the object. Once the cap has been reached,
    // further events raise no signal.
    if (notify && previous < kExperienceCap) experienceGained.Emit(GetLevelForExperience(previous), previous);
}

void PlayerProgression::Reset() {
    experience = 0;
}

int PlayerProgression::GetLevel() const {
    return GetLevelForExperience(experience);
}

float PlayerProgression::GetCurrentFraction() const {
    return GetLevelFraction(GetLevel(), experience);
}

int PlayerProgression::GetCurrentPercent() const {
    return Math::RoundToInt(GetCurrentFraction() * 100);
}

std::string PlayerProgression::FormatCurrentProgress() const {
    return FormatProgress(GetLevel(), experience);
}

int PlayerProgression::GetLevelForExperience(std::int64_t points) {
    // Counts the ends at or below the points: 499 passes none and is level 1, while 500 passes one
    // and is level 2. At the cap all 50 are passed, and the minimum below keeps the result at 50
    // instead of 51.
    const auto levelsPassed = static_cast<int>(std::ranges::upper_bound(kLevelEnds, points) - kLevelEnds.begin());
    return std::min(levelsPassed + 1, kLevelCount);
}

// A level's range is its row of the table from the start: a first level that read 0 of 1000 points until the first
// gain and then 0 of 500 would promise twice the points that the level asks.
LevelRange PlayerProgression::GetLevelRange(int level) {
    // Levels outside 1 to 50 are treated as the nearest valid one. Level 3 gives index 2, and so a
    // range from 1,000 to 2,000.
    const int index = std::clamp(level, 1, kLevelCount) - 1;
    return {index > 0 ? At(kLevelEnds, index - 1) : 0, At(kLevelEnds, index)};
}

float PlayerProgression::GetLevelFraction(int level, std::int64_t points) {
    const LevelRange range = GetLevelRange(level);
    // At level 3, 1,500 points give 500 / 1,000, or 0.5. Points outside the level's range give 0
    // or 1. The table's ends rise strictly, so the divisor is never zero.
    return Math::Clamp01(static_cast<float>(points - range.from) / static_cast<float>(range.to - range.from));
}

std::string PlayerProgression::FormatProgress(int level, std::int64_t points) {
    // The figures count from the start of the level, as the bar beside them does.
    const LevelRange range = GetLevelRange(level);
    const int percent = Math::RoundToInt(GetLevelFraction(level, points) * 100);
    const std::int64_t width = range.to - range.from;
    // For level 3 and 1,500 points the figures are 500, 1,000 and 50%.
    return fmt::format("{} / {} ({}%)",
                       GameUtility::FormatGroupedNumber(std::clamp(points - range.from, std::int64_t{0}, width)),
                       GameUtility::FormatGroupedNumber(width), percent);
}

int PlayerProgression::GetBadgeColourIndex(int level) {
    // Levels 1 to 9 give 0 to 8, and the pattern repeats every ten levels. A multiple of ten has
    // remainder 0, which max raises to 1 so that the index is 0 rather than -1.
    return std::max(level % 10, 1) - 1;
}

}  // namespace undercut
