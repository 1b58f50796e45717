#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace undercut {

/// A 128-bit identity; empty by default.
struct Guid {
    std::uint64_t high = 0, low = 0;

    /// Drawn from a source of its own, which `Random::SeedAll` also sets.
    static Guid NewGuid();
    static void Seed(std::uint32_t seed);
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return high == 0 && low == 0; }
    /// Hexadecimal digits in groups of 8-4-4-4-12.
    std::string ToString() const;
    auto operator<=>(const Guid&) const = default;
};

}  // namespace undercut
