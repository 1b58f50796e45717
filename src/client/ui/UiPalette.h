#pragma once

#include <array>
#include <string_view>

#include "base/Color.h"

namespace undercut::UiPalette {

// The colours that carry a meaning. Those of surfaces and plain text are in assets/ui/Theme.qml.

inline constexpr Color BootBackground = Color::FromBytes(252, 191, 15);
inline constexpr Color Disabled = Color::FromBytes(160, 160, 160);
/// The end of a gauge that the player cannot reach, over the gauge's track.
inline constexpr Color OutOfReach = Disabled.WithAlpha(0.4f);
inline constexpr Color ProgressText = Color::FromBytes(206, 206, 206);

// Signs.
inline constexpr Color Neutral = Color::FromBytes(240, 240, 240);
inline constexpr Color Positive = Color::FromBytes(131, 212, 87);
inline constexpr Color Negative = Color::FromBytes(244, 83, 83);
inline constexpr Color PositiveSoft = Color::FromBytes(102, 206, 45, 190);
inline constexpr Color NegativeSoft = Color::FromBytes(206, 45, 45, 190);
inline constexpr Color PositiveBright = Color::FromBytes(101, 231, 178);
inline constexpr Color NegativeBright = Color::FromBytes(255, 97, 95);
inline constexpr Color TraitPositive = Color::FromBytes(84, 150, 90);
inline constexpr Color TraitNegative = Color::FromBytes(178, 72, 72);
inline constexpr std::string_view MinusText = "-";  // Also stands alone for a missing value.
inline constexpr std::string_view PlusText = "+";
inline constexpr std::string_view PercentSuffix = "%";

// These need a light row behind them.
inline constexpr Color MoneyPositive = Color::FromBytes(56, 135, 59);
inline constexpr Color MoneyNegative = Color::FromBytes(186, 20, 20);
inline constexpr Color MoneyZero = Color::FromBytes(27, 31, 42);
inline constexpr Color DarkText = Color::FromBytes(50, 50, 50);

// Rows, markers and logos.
inline constexpr Color RowShadeDark = Color::FromBytes(0, 0, 0, 120);
inline constexpr Color RowShadeLight = Color::FromBytes(255, 255, 255, 120);
inline constexpr Color IconHighlight = Color::FromBytes(255, 195, 0);
inline constexpr Color IconNormal = Color::White;
inline constexpr Color LogoLight = Color::White;
inline constexpr Color LogoDark = Color::FromBytes(27, 27, 31);

// Lap and sector times: ordinary, a personal best, the best of the session.
inline constexpr Color TimingStatus1 = Color::FromBytes(230, 230, 230);
inline constexpr Color TimingStatus2 = Color::FromBytes(95, 216, 96);
inline constexpr Color TimingStatus3 = Color::FromBytes(186, 44, 186);
inline constexpr Color FastestTime = TimingStatus3;

// Grades, from worst to best.
inline constexpr Color GradeNone = Color::FromBytes(255, 255, 255, 20);
inline constexpr Color Grade0 = Color::FromBytes(227, 61, 65);
inline constexpr Color Grade1 = Color::FromBytes(212, 133, 16);
inline constexpr Color Grade2 = Color::FromBytes(116, 186, 56);
inline constexpr Color Grade3 = Grade2;
inline constexpr Color Grade4 = Grade2;

// A car's condition: from 0.75, 0.5, 0.25, 0.2 and 0.1, and below that.
inline constexpr Color Condition0 = Color::FromBytes(88, 165, 72);
inline constexpr Color Condition1 = Color::FromBytes(49, 108, 53);
inline constexpr Color Condition2 = Color::FromBytes(206, 181, 44);
inline constexpr Color Condition3 = Color::FromBytes(210, 106, 41);
inline constexpr Color Condition4 = Color::FromBytes(212, 69, 39);
inline constexpr Color Condition5 = Color::FromBytes(186, 32, 38);

inline constexpr std::array TyreConditionColours = {Color::FromBytes(39, 139, 42), Color::FromBytes(57, 174, 41),
                                                    Color::FromBytes(102, 199, 49), Color::FromBytes(133, 195, 66),
                                                    Color::FromBytes(167, 214, 60)};
inline constexpr std::array ScoutColours = {Color::FromBytes(223, 48, 28), Color::FromBytes(223, 97, 28),
                                            Color::FromBytes(223, 145, 28), Color::FromBytes(238, 200, 40),
                                            Color::FromBytes(255, 239, 109)};

// By upgrade tier. The badges of the player's ten levels go round the same three.
inline constexpr std::array TierColoursDark = {Color::FromBytes(74, 144, 104), Color::FromBytes(58, 117, 137),
                                               Color::FromBytes(139, 108, 186)};
inline constexpr std::array TierColoursLight = {Color::FromBytes(139, 229, 133), Color::FromBytes(103, 216, 216),
                                                Color::FromBytes(140, 137, 251)};

constexpr std::array<Color, 10> RepeatForLevels(const std::array<Color, 3>& tiers) {
    std::array<Color, 10> levels;
    for (std::size_t level = 0; level < levels.size(); ++level) levels[level] = tiers[level % tiers.size()];
    return levels;
}
inline constexpr std::array LevelBadgeColoursDark = RepeatForLevels(TierColoursDark);
inline constexpr std::array LevelBadgeColoursLight = RepeatForLevels(TierColoursLight);

/// The ready-made choices for the four colours of a new team.
inline constexpr std::array<std::array<Color, 4>, 6> TeamColourSchemes = {{
    {Color::FromRgb(0x474747), Color::FromRgb(0xdbbc16), Color::FromRgb(0x272727), Color::FromRgb(0x474747)},
    {Color::FromRgb(0xb9b9b9), Color::FromRgb(0x39a39c), Color::FromRgb(0x494949), Color::FromRgb(0xb9b9b9)},
    {Color::FromRgb(0x286ba3), Color::FromRgb(0xcbe405), Color::FromRgb(0x286ba3), Color::FromRgb(0x0e3150)},
    {Color::FromRgb(0xd13e3e), Color::FromRgb(0xb9b9b9), Color::FromRgb(0x711717), Color::FromRgb(0x711717)},
    {Color::FromRgb(0x407f58), Color::FromRgb(0x5da679), Color::FromRgb(0x303e3a), Color::FromRgb(0x303e3a)},
    {Color::FromRgb(0xc95d7d), Color::FromRgb(0xe3e3e3), Color::FromRgb(0x392c37), Color::FromRgb(0xc95d7d)},
}};

/// For 0 to 4; anything else gives `GradeNone`.
Color GetGradeColour(int grade);
Color GetGradeColourFromOne(int grade);
/// For -1 to 5; anything else gives a pale red.
Color GetRankColour(int rank);
Color GetQuarterColour(float fraction);
/// Throws outside 0 to 4.
Color GetScoutColour(int index);
/// From blue at 0 through green to red at 1.
Color Gradient(float time);

}  // namespace undercut::UiPalette
