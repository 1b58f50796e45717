#pragma once

namespace undercut {

/// The engine mode, from the thirstiest to the leanest.
enum class FuelMode { SuperOvertake = 0, Overtake = 1, Medium = 2, Low = 3 };

/// How hard the driver leans on the tyres.
enum class DrivingStyle { Attack = 0, Neutral = 1, BackUp = 2, SuperAttack = 3 };

const char* TextKeyOf(FuelMode mode);
const char* TextKeyOf(DrivingStyle style);

}  // namespace undercut
