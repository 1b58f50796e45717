/*
 * Picks a colour for a number, either from a table by position or by the range it falls in. Grades
 * and ranks outside their tables get a fallback colour instead of failing.
 */
#include "client/ui/UiPalette.h"

#include "base/Lists.h"

namespace undercut::UiPalette {

Color GetGradeColour(int grade) {
    constexpr std::array kGrades = {Grade0, Grade1, Grade2, Grade3, Grade4};
    return grade >= 0 && grade < Count(kGrades) ? kGrades[grade] : GradeNone;
}

// For grades counted from one: 1 gives `Grade0`, 5 gives `Grade4`, and 0 becomes -1 and so
// `GradeNone`.
Color GetGradeColourFromOne(int grade) {
    return GetGradeColour(grade - 1);
}

Color GetRankColour(int rank) {
    constexpr int kLowestRank = -1;
    constexpr Color kOutOfRange = Color::FromBytes(255, 117, 117);
    constexpr std::array kRanks = {Color::FromBytes(24, 24, 24),   Color::FromBytes(146, 146, 146),
                                   Color::FromBytes(79, 198, 116), Color::FromBytes(66, 162, 174),
                                   Color::FromBytes(64, 101, 174), Color::FromBytes(113, 59, 174),
                                   Color::FromBytes(255, 117, 71)};
    // Ranks begin at -1, so the position is the rank plus one: -1 takes the first colour and 5 the
    // seventh.
    return rank >= kLowestRank && rank < kLowestRank + Count(kRanks) ? kRanks[rank - kLowestRank] : kOutOfRange;
}

Color GetQuarterColour(float fraction) {
    // A boundary belongs to the quarter above it, so 0.5 takes the third colour. Values below 0
    // take the first, and those above 1 the last.
    if (fraction < 0.25f) return Color::FromBytes(216, 164, 76);
    if (fraction < 0.5f) return Color::FromBytes(204, 201, 92);
    if (fraction < 0.75f) return Color::FromBytes(149, 197, 94);
    return Color::FromBytes(95, 195, 104);
}

Color GetScoutColour(int index) {
    return At(ScoutColours, index);
}

Color Gradient(float time) {
    constexpr Color kCold = Color::FromBytes(85, 149, 236);
    constexpr Color kMild = Color::FromBytes(142, 192, 61);
    constexpr Color kHot = Color::FromBytes(219, 8, 8);
    // Each half is stretched to a full blend: 0.25 is halfway from cold to mild, 0.75 halfway from
    // mild to hot. Both halves meet in the mild colour at 0.5.
    return time < 0.5f ? Color::Lerp(kCold, kMild, 2 * time) : Color::Lerp(kMild, kHot, 2 * time - 1);
}

}  // namespace undercut::UiPalette
