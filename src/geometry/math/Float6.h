#pragma once

#include <array>

namespace undercut::geometry {

/// Six floats. An index outside 0..5 reads as 0 and is not written.
class Float6 {
public:
    float Get(int index) const { return Has(index) ? components[index] : 0; }
    void Set(int index, float value) {
        if (Has(index)) components[index] = value;
    }

private:
    static constexpr int Count = 6;
    static bool Has(int index) { return index >= 0 && index < Count; }

    std::array<float, Count> components{};
};

}  // namespace undercut::geometry
