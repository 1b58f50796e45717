/*
 * Declares a table row that adds timing cells to the shared identity of a car, with SetCar as the
 * one call that refreshes them.
 */
#pragma once

#include "client/screens/race/order/CarIdentity.h"

namespace undercut {

class CarStatusBadge;
class SectorLights;
class SponsorTargetMarker;
class SpriteByKeyImage;
class SpriteLibraryImage;

/// One car's line of the live timing screen.
class StandingsPanel : public CarIdentity {
public:
    void Wire(Fields& fields) override;
    // The index counts from 0, while the sponsor marker is given the position, one higher.
    void SetCar(int rowIndex, const DriverCar& car);

private:
    void ShowRaceColumns(const DriverCar& car);
    void ShowQualifyingColumns(const DriverCar& car);

    Ref<Label> teamText;
    Ref<CarStatusBadge> statusBadge;
    Ref<Label> tyreText;
    Ref<SectorLights> sectorLights;
    Ref<Label> lastLapText;
    Ref<Label> bestLapText;
    // Written only outside a race, whereas aheadGapText, runsText and the two icons are written
    // only in one.
    Ref<Label> lapText;
    Ref<Label> leaderGapText;
    Ref<Label> aheadGapText;
    Ref<Label> runsText;
    Ref<SpriteLibraryImage> styleIcon;
    Ref<SpriteByKeyImage> engineIcon;
    Ref<SponsorTargetMarker> sponsorMarker;
};

}  // namespace undercut
