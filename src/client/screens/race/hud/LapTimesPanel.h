#pragma once

#include "engine/UiFwd.h"

namespace undercut {

class DriverCar;
class SectorLights;

/// The timing of the car that the camera follows.
class LapTimesPanel : public Behaviour {
public:
    /// Signed, and green when it is in the car's favour.
    static void FormatGap(Label& label, float seconds);

    void Wire(Fields& fields) override;

protected:
    void OnEnable() override { car = nullptr; }
    void Update() override;

private:
    void SetCar(DriverCar& newCar);
    void RefreshRace();
    void RefreshQualifying();

    Ref<GameObject> body;
    Ref<Label> driverNameText;
    Ref<SectorLights> sectorLights;
    Ref<Label> firstCaption;
    Ref<Label> firstValue;
    Ref<Label> comparisonCaption;
    Ref<Label> comparisonGapText;
    int comparisonPosition = 1;
    Ref<DriverCar> car;
    float comparisonTimer = 0;  // Real seconds.
};

}  // namespace undercut
