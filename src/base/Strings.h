#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Lengths and positions count code points, and casing follows no one language.
namespace undercut::Strings {

std::u32string Decode(std::string_view text);  // A malformed byte becomes U+FFFD.
std::string Encode(std::u32string_view text);

int Length(std::string_view text);
/// As much of the range as the text has.
std::string Substring(std::string_view text, int start, int count);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);

/// A label's markup that shows `plain` as it stands, for names that the player types.
std::string EscapeMarkup(std::string_view plain);

/// For a URL: every byte but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
/// Leaves a malformed escape as it stands.
std::string PercentDecode(std::string_view text);

// The whole text must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// The same on every machine and in every run (32-bit FNV-1a of the bytes), so it can stand for a name in data.
constexpr std::int32_t StableHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

}  // namespace undercut::Strings
