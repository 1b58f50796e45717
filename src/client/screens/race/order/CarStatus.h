#pragma once

#include <string>

#include "base/Color.h"
#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;

/// What a car is doing, as far as the lists of cars tell.
enum class CarStatus {
    InPits = 0,
    Finished = 1,
    InLap = 2,
    OutLap = 3,
    Crashed = 4,
    BrokenDown = 5,
    Spinning = 6,
    LosingPace = 7,
    BlueFlag = 8,
    Running = 9,
    Repairing = 10,
};

CarStatus GetCarStatus(const DriverCar& car);

/// The coloured word for a car's status; hidden for a car that is simply running, and a flag once it has finished.
class CarStatusBadge : public Behaviour {
public:
    void Wire(Fields& fields) override;
    void Show(CarStatus status);

private:
    Ref<Label> statusText;
};

/// The line in a list of cars above which the team's sponsor wants to see one of them.
class SponsorTargetMarker : public Behaviour {
public:
    /// Shows only on the row of the target's position.
    void Show(int rowPosition);
};

}  // namespace undercut
