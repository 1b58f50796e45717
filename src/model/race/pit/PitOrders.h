#pragma once

namespace undercut {

class DriverCar;

/// The orders with which the player brings a car in or sends it out.
namespace PitOrders {

/// In the garage between runs, with time left for another.
bool CanSendOut(const DriverCar& car);
/// Plans the fuel of a qualifying run: its timed laps and the way out and back.
void PlanRun(DriverCar& car, int timedLaps);
/// Carries out the pit plan and starts a qualifying run, with fuel for its timed laps and the way out and back.
void SendOut(DriverCar& car, int timedLaps);

/// Running on the track, so that it can still be told to come in or to stay out.
bool CanRedirect(const DriverCar& car);
/// On the racing line or parked in its garage, with no stop under way and the race not flagged: where its next stop
/// can be planned.
bool CanPlanStop(const DriverCar& car);
/// A race stop can be called off until the pit entry, and a run until the car leaves its garage.
bool CanCancelStop(const DriverCar& car);
/// Also drops the pit plan.
void CancelStop(DriverCar& car);
/// A stop has been called or has begun, so the crew is counting on the pit plan.
bool IsStopPending(const DriverCar& car);

/// The laps of the race that the car will have behind it at its next chance to stop; 0 before the start.
int GetLapsDoneAtStop(const DriverCar& car);
/// The car's own lap on which the leader's flag ends its race: the race's last, less the laps it is down.
int GetFlagLap(const DriverCar& car);

}  // namespace PitOrders

}  // namespace undercut
