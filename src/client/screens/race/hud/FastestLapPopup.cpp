/*
 * Fills and shows a timed notice whenever the session reports a new fastest lap. OnEnable connects
 * to the session's signal, OnFastestLap fills in the driver and lap, and Update keeps the position
 * current.
 */
#include "client/screens/race/hud/FastestLapPopup.h"

#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/race/SectorLights.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

REGISTER_BEHAVIOUR(FastestLapPopup);

void FastestLapPopup::Wire(Fields& fields) {
    TimedNotice::Wire(fields);
    WIRE(fields, portrait, driverNameText, lapTimeText, positionText, teamColourGraphic, sectorLights);
}

void FastestLapPopup::OnEnable() {
    TimedNotice::OnEnable();
    if (Game::HasGame()) RaceSession::Current().fastestLapChanged.Connect(*this, &FastestLapPopup::OnFastestLap);
}

void FastestLapPopup::Update() {
    TimedNotice::Update();
    // The position can change while the notice is up, so it is written each frame; the lap's
    // details stay as they were filled in.
    if (IsShown() && fastestCar) GameUtility::SetNumberText(positionText, fastestCar->GetPosition());
}

void FastestLapPopup::OnFastestLap() {
    fastestCar = RaceSession::Current().fastestLapCar;
    // The car is remembered even when the notice is inactive, but nothing is shown then.
    if (!fastestCar || !IsActiveAndEnabled()) return;
    const Driver& driver = *fastestCar->driver;
    portrait->SetPerson(driver);
    driverNameText->SetLiteralText(driver.lastName);
    teamColourGraphic->SetColour(driver.GetTeamColour());
    lapTimeText->SetText(GameUtility::FormatLapTime(false, fastestCar->lapTiming->GetBestLapTime()));
    sectorLights->Show(*fastestCar->lapTiming);
    ShowBody();
}

}  // namespace undercut
