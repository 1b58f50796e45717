#pragma once

namespace undercut {

/// A driver's place in their team.
enum class DriverStatus { Lead = 0, Equal = 1, Second = 2, Reserve = 3 };

/// The text key of the status's name.
const char* TextKeyOf(DriverStatus status);

}  // namespace undercut
