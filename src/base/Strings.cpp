/*
 * Text work that depends on characters decodes UTF-8 into code points, changes those and encodes
 * them again, so malformed input comes back with U+FFFD in its place. Replacing, splitting,
 * escaping and percent coding work on the bytes directly and leave malformed ones as they are.
 * Nothing is shared between calls, and each result is a new string or value.
 */
#include "base/Strings.h"

#include <fmt/format.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace undercut::Strings {
namespace {

std::string MapCodePoints(std::string_view text, UChar32 (*map)(UChar32)) {
    std::u32string points = Decode(text);
    // Each code point maps to exactly one other, so the count never changes and a letter such as
    // "ß", whose capital form is two letters, stays as it is.
    for (char32_t& point : points) point = static_cast<char32_t>(map(static_cast<UChar32>(point)));
    return Encode(points);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must end at the last character, so "12a" gives nothing, as do empty text, a leading
    // space or plus sign, and a number too large for its type.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string points;
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 point = 0;
        // The macro moves i past the bytes it reads, which is why the loop has no step of its own.
        U8_NEXT_OR_FFFD(text.data(), i, length, point);
        points.push_back(static_cast<char32_t>(point));
    }
    return points;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (const char32_t point : text) {
        std::array<char, U8_MAX_LENGTH> bytes{};
        size_t count = 0;
        // This does not check the code point, so callers must pass valid ones, as Decode produces.
        U8_APPEND_UNSAFE(bytes.data(), count, point);
        encoded.append(bytes.data(), count);
    }
    return encoded;
}

int Length(std::string_view text) {
    return static_cast<int>(Decode(text).size());
}

std::string Substring(std::string_view text, int start, int count) {
    const std::u32string points = Decode(text);
    // substr throws when it starts past the end, hence the upper limit. A negative start becomes 0
    // without shortening the count: "hello" from -2 for 3 gives "hel".
    const size_t first = std::min(static_cast<size_t>(std::max(start, 0)), points.size());
    return Encode(points.substr(first, static_cast<size_t>(std::max(count, 0))));
}

std::string ToUpper(std::string_view text) {
    return MapCodePoints(text, u_toupper);
}

std::string ToLower(std::string_view text) {
    return MapCodePoints(text, u_tolower);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToLower(a) == ToLower(b);
}

std::string Trim(std::string_view text) {
    const std::u32string points = Decode(text);
    std::u32string_view kept = points;
    while (!kept.empty() && u_isUWhiteSpace(static_cast<UChar32>(kept.front()))) kept.remove_prefix(1);
    while (!kept.empty() && u_isUWhiteSpace(static_cast<UChar32>(kept.back()))) kept.remove_suffix(1);
    return Encode(kept);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty search text would match at 0 for ever, so it changes nothing. Inserted text is not
    // searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // What follows the last separator is added even when empty, so "a," gives two pieces and empty
    // text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::string EscapeMarkup(std::string_view plain) {
    std::string markup;
    for (const char character : plain) {
        switch (character) {
            case '<': markup += "&lt;"; break;
            case '&': markup += "&amp;"; break;
            default: markup += character;
        }
    }
    return markup;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // The ASCII test comes first because u_isalnum takes code points and would see byte 0xE9
        // as a letter.
        const bool isPlain =
            (code < 0x80 && u_isalnum(code)) || std::string_view("-._~").find(byte) != std::string_view::npos;
        encoded += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", code);
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char code = 0;
        // Both digits must be read: "%41" becomes "A", but "%4G" stops after the 4, so the "%" is
        // copied alone and the rest follows as plain text.
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, code, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(code) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

}  // namespace undercut::Strings
