#include "client/screens/race/order/CarStatusPanel.h"

#include <algorithm>

#include "base/Lists.h"
#include "client/screens/race/order/CarStatus.h"
#include "client/screens/race/order/GapText.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/race/SectorLights.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/pit/CarStintLog.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionOrder.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

namespace {

/// The lap just set is of more interest than the way home, until the car is nearly in.
bool IsInLapWithinStint(const DriverCar& car) {
    const StintRecord* stint = car.stintLog->GetLastEntry();
    return stint && stint->laps > 0 && car.lapTiming->GetNextSector() < kSectorCount - 1;
}

}  // namespace

REGISTER_BEHAVIOUR(CarStatusPanel);
REGISTER_BEHAVIOUR(CarStatusList);

void CarStatusPanel::Wire(Fields& fields) {
    CarIdentity::Wire(fields);
    WIRE_OPTIONAL(fields, statusBadge, sectorLights, pitCallMark, gapText, sponsorMarker);
}

void CarStatusPanel::SetCar(int rowIndex, const DriverCar& car) {
    ShowIdentity(car);
    RefreshStatus(car);
    if (gapText) RefreshGap(car);
    if (sponsorMarker) sponsorMarker->Show(rowIndex + 1);
}

void CarStatusPanel::RefreshStatus(const DriverCar& car) {
    const bool isRace = RaceSession::Current().IsRace();
    CarStatus status = GetCarStatus(car);
    const bool showsSectors =
        !isRace && (status == CarStatus::Running || (status == CarStatus::InLap && IsInLapWithinStint(car)));
    if (showsSectors) status = CarStatus::Running;

    if (statusBadge) statusBadge->Show(status);
    GameUtility::SetComponentActive(sectorLights, showsSectors);
    if (sectorLights && showsSectors) sectorLights->Show(*car.lapTiming);
    GameUtility::SetActiveIfChanged(pitCallMark, isRace && status == CarStatus::Running && car.runState->IsHeadingIn());
}

void CarStatusPanel::RefreshGap(const DriverCar& car) {
    const bool isRace = RaceSession::Current().IsRace();
    const CarLapTiming& timing = *car.lapTiming;
    // In a race a gap measured at the pit entry means nothing until the car is back on the track, and one taken down
    // the pit lane would set it against a lap it has not yet run. In qualifying the gap is that of the car's best lap,
    // which stands wherever the car drives.
    if (isRace && car.sessionStateMachine->IsInPitLaneOrBox()) {
        gapText->SetText(UiPalette::MinusText);
    } else if (car.GetPosition() == 1 && (isRace || timing.bestLap)) {
        gapText->SetText(isRace ? Localisation::GetText("Race.Order.Leader")
                                : GameUtility::FormatLapTime(false, timing.GetBestLapTime()));
    } else if (timing.gapToLeader == 0 || car.drivingStateMachine->IsInRetirementStates() ||
               (isRace && SessionOrder::HasLostPlaceSinceTimed(car))) {
        gapText->SetText(UiPalette::MinusText);
    } else {
        gapText->SetText(isRace && car.leaderCar ? GapText::Format(car, *car.leaderCar, timing.gapToLeader, true)
                                                 : GameUtility::FormatTimeGap(isRace, timing.gapToLeader));
    }
    SetProperty("hasGap", gapText->GetText() != UiPalette::MinusText);
}

void CarStatusList::Wire(Fields& fields) {
    WIRE(fields, rows, refreshSeconds);
}

void CarStatusList::Update() {
    // A whole refresh at once costs a frame a tenth of its time, so the timed one fills a few rows a frame. A change
    // of places shows at once, on the same frame as the car's own row and messages.
    constexpr int kRowsPerFrame = 5;
    refreshTimer -= GameClock::GetClampedUnscaledDelta();
    if (Game::HasGame() && !std::ranges::equal(RaceSession::Current().cars, shownOrder)) {
        Refresh();
        return;
    }
    if (nextRow >= Count(rows) && refreshTimer < 0 && !StartSweep()) return;
    FillRows(kRowsPerFrame);
}

void CarStatusList::Refresh() {
    if (StartSweep()) FillRows(Count(rows));
}

bool CarStatusList::StartSweep() {
    nextRow = Count(rows);
    if (!Game::HasGame() || RaceSession::Current().cars.empty()) return false;
    order = RaceSession::Current().cars;
    shownOrder.assign(order.begin(), order.end());
    nextRow = 0;
    refreshTimer = refreshSeconds;
    return true;
}

void CarStatusList::FillRows(int count) {
    for (const int end = std::min(nextRow + count, Count(rows)); nextRow < end; ++nextRow) {
        const DriverCar* car = nextRow < Count(order) ? order[nextRow].Get() : nullptr;
        rows[nextRow]->SetActive(car != nullptr);
        if (car) rows[nextRow]->SetCar(nextRow, *car);
    }
    if (nextRow >= Count(rows)) order.clear();
}

}  // namespace undercut
