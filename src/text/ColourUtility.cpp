/*
 * Makes colours, picks them by meaning and compares them. The functions that give a colour a
 * meaning map a sign, or a share of a maximum, to a fixed palette. The contrast choice rests on a
 * weighted brightness, measured against one threshold.
 */
#include "text/ColourUtility.h"

#include <stdexcept>

#include "base/Lists.h"

namespace undercut::GameUtility {
namespace {

constexpr float kLightLuminance = 0.6f;

// From best to worst.
constexpr Color kScaleSteps[] = {
    RgbColour(28, 172, 97),  RgbColour(7, 176, 98),   RgbColour(7, 184, 96),   RgbColour(108, 196, 94),
    RgbColour(146, 205, 87), RgbColour(181, 213, 84), RgbColour(205, 222, 57), RgbColour(245, 238, 29),
    RgbColour(251, 216, 8),  RgbColour(249, 194, 30), RgbColour(246, 167, 43), RgbColour(240, 138, 50),
    RgbColour(239, 106, 51), RgbColour(242, 39, 55),
};

}  // namespace

Color ColourFromBytes(float r, float g, float b, float a) {
    // An alpha of exactly 1 is taken as fully opaque, not as 1 of 255; 128 becomes about 0.5.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a > 1.0f ? a / 255.0f : a};
}

std::string ColourToHex(Color colour) {
    return colour.ToHex();
}

Color HexToColour(std::string_view text) {
    const std::optional<Color> colour = Color::Parse(text.substr(0, 6));
    if (!colour) throw std::invalid_argument("Not a colour: " + std::string(text));
    return *colour;
}

Color GetSignColour(int64_t value) {
    if (value == 0) return RgbColour(240, 240, 240);
    return value > 0 ? RgbColour(131, 212, 87) : RgbColour(244, 83, 83);
}

Color GetAmountColour(int value) {
    return GetSignColour(value);
}

Color GetAmountColour(float value) {
    return GetSignColour(Math::ToInt(value));
}

Color GetMoneyColour(int64_t amount) {
    if (amount == 0) return RgbColour(27, 31, 42);
    return amount > 0 ? RgbColour(56, 135, 59) : RgbColour(186, 20, 20);
}

Color GetMoneyTintColour(int64_t amount) {
    return amount > 0 ? RgbaColour(102, 206, 45, 190) : RgbaColour(206, 45, 45, 190);
}

Color GetScaleColour(float value, float max) {
    constexpr int kLast = Count(kScaleSteps) - 1;
    const float step = max / static_cast<float>(Count(kScaleSteps));
    // The list runs from best to worst, so the step is counted back from its end. With a `max` of
    // 140 a step is 10 wide: 75 falls in step 7 and takes index 6. At 140 the quotient is 14, and
    // the clamp brings it to 13, which gives index 0.
    return kScaleSteps[kLast - Math::Clamp(Math::FloorToInt(value / step), 0, kLast)];
}

bool ColoursApproximatelyEqual(Color a, Color b) {
    return Math::Approximately(a.a, b.a) && Math::Approximately(a.r, b.r) && Math::Approximately(a.g, b.g) &&
           Math::Approximately(a.b, b.b);
}

float GetLuminance(Color colour) {
    // Pure yellow gives 5 / 6, about 0.83, and counts as light; pure red gives about 0.33 and
    // counts as dark.
    return (2.0f * colour.r + 3.0f * colour.g + colour.b) / 6.0f;
}

Color PickContrastColour(Color background, Color forDark, Color forLight) {
    return GetLuminance(background) <= kLightLuminance ? forDark : forLight;
}

}  // namespace undercut::GameUtility
