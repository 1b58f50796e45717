#pragma once

#include <array>

namespace undercut {

class Archive;

/// Counts in three categories, such as design points by chassis stat.
///
/// A category above 2 stands for "none" and is ignored; a negative one throws.
class IntArray3 {
public:
    static constexpr int kLength = 3;

    void Reset();
    void Set(int category, int value);
    int Get(int category) const;
    int GetTotal() const;
    /// Also ignores -1.
    void Increment(int category);
    void IncrementEntry(int category);
    void IncrementRandom();
    /// Spreads between 0 and `maximum` points at random.
    void AddRandom(int maximum);
    /// The category that point number `x` falls in when the counts are laid end to end, or -1 past the total.
    int IndexOfCumulative(int x) const;

    bool operator==(const IntArray3&) const = default;
    void Serialise(Archive& archive);

    std::array<int, kLength> values{};
};

}  // namespace undercut
