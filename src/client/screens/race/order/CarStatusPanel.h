#pragma once

#include <vector>

#include "client/screens/race/order/CarIdentity.h"

namespace undercut {

class CarStatusBadge;
class SectorLights;
class SponsorTargetMarker;

/// One compact line about a car, in the running order or floating over the track.
class CarStatusPanel : public CarIdentity {
public:
    void Wire(Fields& fields) override;
    void SetCar(int rowIndex, const DriverCar& car);

private:
    void RefreshStatus(const DriverCar& car);
    void RefreshGap(const DriverCar& car);

    // All optional.
    Ref<CarStatusBadge> statusBadge;
    Ref<SectorLights> sectorLights;  // In the badge's place, during a flying lap.
    Ref<GameObject> pitCallMark;
    Ref<Label> gapText;
    Ref<SponsorTargetMarker> sponsorMarker;
};

/// The live running order. Its periodic refresh fills a few rows a frame, from the order as it stood at the start.
class CarStatusList : public Behaviour {
public:
    void Wire(Fields& fields) override;
    /// All rows at once.
    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void Update() override;

private:
    /// False while there is no race to show.
    bool StartSweep();
    void FillRows(int count);

    std::vector<Ref<CarStatusPanel>> rows;
    std::vector<const DriverCar*> shownOrder;
    float refreshSeconds = 1;
    float refreshTimer = 0;
    std::vector<Ref<DriverCar>> order;  // Of the sweep under way.
    int nextRow = 0;                    // Of the sweep; past the last when there is none.
};

}  // namespace undercut
