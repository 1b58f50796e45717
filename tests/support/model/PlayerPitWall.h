#pragma once

namespace undercut {

class DriverCar;

/// Gives the player's cars the orders that a sensible player would, by the rival teams' reasoning.
namespace PlayerPitWall {

/// Tyres and fuel for the start of the race.
void PrepareForStart(DriverCar& car);
/// Call once for every second of a session.
void GiveOrders(DriverCar& car);
/// Sends a car that is in its garage out for one flying lap.
void SendOut(DriverCar& car);

}  // namespace PlayerPitWall

}  // namespace undercut
