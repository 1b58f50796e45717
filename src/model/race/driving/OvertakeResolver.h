#pragma once

namespace undercut {

class DriverCar;
struct TrackCorner;
struct TrackStraight;

/// Decides whether a car that is held up gets to attack.
namespace OvertakeResolver {

/// The corner and straight are where the attacker is; either may be null.
bool TryOvertake(const DriverCar& attacker, const DriverCar& defender, const TrackCorner* corner,
                 const TrackStraight* straight);

}  // namespace OvertakeResolver

}  // namespace undercut
