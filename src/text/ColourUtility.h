#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Color.h"

namespace undercut::GameUtility {

// Making colours.

constexpr Color RgbaColour(int r, int g, int b, int a) {
    return Color::FromBytes(r, g, b, a);
}
constexpr Color RgbColour(int r, int g, int b) {
    return RgbaColour(r, g, b, 255);
}
/// Red, green and blue on the 0..255 scale; alpha on that scale only when it is above 1.
Color ColourFromBytes(float r, float g, float b, float a);
constexpr Color MakeColour(float r, float g, float b, float a) {
    return {r, g, b, a};
}
/// Six hexadecimal digits, without alpha.
std::string ColourToHex(Color colour);
/// Throws unless the text starts with six hexadecimal digits.
Color HexToColour(std::string_view text);

// Colours with a meaning.

/// Green, white or red by the sign, for text on a dark ground.
Color GetSignColour(int64_t value);
Color GetAmountColour(int value);
/// The value is cut to a whole number first.
Color GetAmountColour(float value);
/// For text on a light row.
Color GetMoneyColour(int64_t amount);
Color GetMoneyTintColour(int64_t amount);
/// One of fourteen steps from red at 0 to green at `max`.
Color GetScaleColour(float value, float max);

// Comparing colours.

bool ColoursApproximatelyEqual(Color a, Color b);
float GetLuminance(Color colour);
Color PickContrastColour(Color background, Color forDark, Color forLight);

}  // namespace undercut::GameUtility
