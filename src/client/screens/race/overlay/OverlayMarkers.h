#pragma once

#include "client/screens/race/overlay/CarOverlayMarker.h"

namespace undercut {

class CarStatusPanel;
class DriverCar;
class SafetyCar;

/// A driver's name and tyres, over every car that is still in the race. Labels that would cover one another stack.
class CarInfoMarker : public CarOverlayMarker {
public:
    void Wire(Fields& fields) override;
    void SetCar(DriverCar* newCar);

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;
    bool IsWanted() const override;

private:
    void Refresh();

    Ref<CarStatusPanel> statusPanel;
    float nextRefreshTime = 0;
};

/// Names the safety car while it is out.
class SafetyCarMarker : public CarOverlayMarker {
public:
    void Wire(Fields& fields) override;
    void SetCar(SafetyCar* newCar);

protected:
    void Update() override;
    bool IsWanted() const override;

private:
    Ref<GameObject> signalObject;  // Its lights, which go out when it is about to pull in.
};

/// A word on what a rival is up to.
class CarMessageMarker : public CarOverlayMarker {
public:
    void Wire(Fields& fields) override;
    /// Shows nothing for a car that is doing nothing of note.
    void ShowFor(DriverCar* newCar);

private:
    Ref<Label> messageText;
};

}  // namespace undercut
