#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Vector.h"

namespace undercut {

/// Facts about the machine. None of them tells one machine from another.
namespace SystemInfo {

struct Fact {
    std::string name;
    std::string text;
    std::optional<int> number;
};

/// The device, its graphics, memory, language, system, processor and abilities.
std::vector<Fact> Describe();
/// As in "en_GB".
std::string GetLocaleName();
/// In pixels; zero without a display.
Vector2 GetDisplaySize();
/// Random, so that it says nothing of the machine.
std::string CreateIdentifier();

}  // namespace SystemInfo

}  // namespace undercut
