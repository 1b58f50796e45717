#pragma once

namespace undercut {

/// Why a car came in.
enum class PitReason { None = 0, Weather = 1, TyreWear = 2, Fuel = 3, Start = 4 };

}  // namespace undercut
