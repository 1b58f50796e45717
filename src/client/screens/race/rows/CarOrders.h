#pragma once

namespace undercut {

class DriverCar;

/// The orders that can be given from the track view, without going to the race control screen.
namespace CarOrders {

/// A race stop can be called off until the pit entry, and a run until the car leaves its garage.
bool CanCancelStop(const DriverCar& car);
void CancelStop(DriverCar& car);

}  // namespace CarOrders

}  // namespace undercut
