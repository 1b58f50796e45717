#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/Vector.h"

namespace undercut::geometry_tests {

/// The settings of a test that the viewer shows and lets one edit: numbers, counts, flags, points and texts.
class TestFields {
public:
    using Target = std::variant<float*, int*, bool*, Vector2*, Vector3*, std::string*>;
    struct Entry {
        std::string name;
        Target target;
    };

    template <class T>
    TestFields& Add(std::string name, T& value) {
        entries.push_back({std::move(name), &value});
        return *this;
    }
    const std::vector<Entry>& GetEntries() const { return entries; }

    /// The value as the viewer shows it.
    static std::string Format(const Target& target);
    /// Reads `text` into the target; false, and no change, for text that is no such value.
    static bool Parse(const Target& target, const std::string& text);

private:
    std::vector<Entry> entries;
};

}  // namespace undercut::geometry_tests
