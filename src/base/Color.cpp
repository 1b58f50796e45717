/*
 * Converts colours to and from hue, hexadecimal text and bytes.
 */
#include "base/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace undercut {

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // Hue is a turn from 0 to 1, cut into six sectors. For hue 0 at full saturation and value,
        // red gets sector 5 and stays 1, while green (3) and blue (1) drop to 0.
        const float sector = Math::Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Math::Clamp01(std::fmin(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1)};
}

std::optional<Color> Color::Parse(std::string_view hex) {
    if (hex.starts_with('#')) hex.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // `from_chars` stops at the first character that is no hexadecimal digit, so "12345G" fails
    // the test against `end`. Eight digits just fill the 32 bits.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, bits, 16).ptr != end) return {};
    if (hex.size() == 6) return FromRgb(static_cast<int>(bits));
    // "FF000080" leaves 0xFF0000 for the colour and 0x80 for the alpha, 128 / 255 or about 0.5.
    return FromRgb(static_cast<int>(bits >> 8)).WithAlpha(static_cast<float>(bits & 0xff) / 255);
}

Color32 Color::ToBytes() const {
    const auto byte = [](float value) {
        // Clamped before the cast, since 1.2 would give 306 and wrap round to 50 in a byte.
        return static_cast<std::uint8_t>(Math::RoundToInt(Math::Clamp01(value) * 255));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::string Color::ToHex() const {
    // The alpha is left out, so parsing the text again gives an opaque colour.
    const Color32 bytes = ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace undercut
