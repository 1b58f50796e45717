/*
 * Makes, reads and prints 128-bit identities, drawing new ones from one generator shared by the
 * whole program.
 */
#include "base/Guid.h"

#include <fmt/format.h>

#include <charconv>
#include <random>

#include "base/Strings.h"

namespace undercut {
namespace {

std::mt19937_64& GuidSource() {
    // Two 32-bit draws fill the 64-bit seed on first use.
    static std::mt19937_64 source{std::uint64_t{std::random_device{}()} << 32 | std::random_device{}()};
    return source;
}

}  // namespace

Guid Guid::NewGuid() {
    // Braces evaluate left to right, so `high` takes the first draw and a given seed repeats the
    // same identities.
    return {GuidSource()(), GuidSource()()};
}

void Guid::Seed(std::uint32_t seed) {
    GuidSource().seed(seed);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const std::string digits = Strings::Replace(text, "-", "");
    if (digits.size() != 32) return {};
    const auto half = [](const char* first, std::uint64_t& value) {
        // Must use up all 16 characters, which just fill 64 bits, so a stray letter fails the
        // parse.
        return std::from_chars(first, first + 16, value, 16).ptr == first + 16;
    };
    Guid guid;
    if (!half(digits.data(), guid.high) || !half(digits.data() + 16, guid.low)) return {};
    return guid;
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xffff, low >> 48,
                       low & 0xffff'ffff'ffff);
}

}  // namespace undercut
