#pragma once

#include "engine/scene/Behaviour.h"

namespace undercut {

class Camera;
class DriverCar;
class RaceCar;

/// The disc that stands for a car on the track: its team's colour with its running position, once it has one.
class CarMarker : public Behaviour {
public:
    /// False while the car is in its garage or has finished.
    static bool IsOnShow(const RaceCar& car);

    void Bind(RaceCar& newCar);
    RaceCar* GetCar() const { return car.Get(); }
    /// Moves the disc over the car, or hides it while the car is in its garage, has finished or is out of sight.
    void Refresh(const Camera& camera);

private:
    void ShowDriverCar(const DriverCar& driverCar);

    Ref<RaceCar> car;
    int shownPlace = -1;  // 0 for a car without a place yet.
};

}  // namespace undercut
