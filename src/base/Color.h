/*
 * Holds a colour in two forms, floats to calculate with and bytes to hand on. Bytes and packed
 * numbers come in through `FromBytes`, which divides by 255, and `ToBytes` goes back with clamping
 * and rounding. The float channels themselves are not clamped, so arithmetic may leave 0..1 until
 * then.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace undercut {

/// A colour with channels from 0 to 255.
struct Color32 {
    // Opaque black unless told otherwise.
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr bool operator==(const Color32&) const = default;
};

/// A colour with channels from 0 to 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Only declared here, because `Color` is still incomplete inside its own body; the values
    // follow the class.
    static const Color White, Black, Clear, Grey, Red, Green, Blue, Yellow, Cyan, Magenta;
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // A byte of 51 becomes 0.2.
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color FromRgb(int rgb) { return FromBytes(rgb >> 16 & 0xff, rgb >> 8 & 0xff, rgb & 0xff); }
    static Color FromHsv(float hue, float saturation, float value);
    /// From "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> Parse(std::string_view hex);

    // Alpha is mixed like the other channels.
    static constexpr Color Lerp(Color from, Color to, float t) {
        return {Math::Lerp(from.r, to.r, t), Math::Lerp(from.g, to.g, t), Math::Lerp(from.b, to.b, t),
                Math::Lerp(from.a, to.a, t)};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// How bright it looks, in 0..1.
    constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    Color32 ToBytes() const;
    /// "RRGGBB".
    std::string ToHex() const;

    // Compares the floats exactly, so two colours that round to the same bytes can still differ.
    constexpr bool operator==(const Color&) const = default;
};
// `Clear` is black without alpha, so mixing white towards it darkens as well as fades;
// `WithAlpha(0)` keeps the hue.
inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0}, Color::Green{0, 1, 0}, Color::Blue{0, 0, 1};
inline constexpr Color Color::Yellow{1, 1, 0}, Color::Cyan{0, 1, 1}, Color::Magenta{1, 0, 1};

}  // namespace undercut
