#pragma once

#include "model/race/cars/RaceCar.h"

namespace undercut {

class CarDrivingStateSafetyCarOut;

/// The car that waits in the last garage until race control sends it out to lead the field.
class SafetyCar : public RaceCar {
public:
    /// For loading.
    SafetyCar();
    /// The id follows those of the drivers' cars.
    explicit SafetyCar(int carId);

    SafetyCar* AsSafetyCar() override { return this; }

    /// Parked, with more than one lap of the race to go.
    bool IsAvailable() const;
    void Deploy();
    /// Moves aside for a second, to let a car through that is not part of the queue.
    void RequestMakeRoom();
    bool IsPullingIn() const;
    /// The state that drives a deployment; it keeps its figures while the car is parked.
    CarDrivingStateSafetyCarOut& GetDeployedState() const;

    void OnSessionStateEntered(CarSessionStateId state);
    void Update() override;
    void OnTimingLineCrossed() override;
};

}  // namespace undercut
