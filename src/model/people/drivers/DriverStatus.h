#pragma once

#include <string_view>

namespace undercut {

/// A driver's place in their team.
enum class DriverStatus { Lead = 0, Equal = 1, Second = 2, Reserve = 3 };

/// The text key of the status's name.
std::string_view TextKeyOf(DriverStatus status);

}  // namespace undercut
