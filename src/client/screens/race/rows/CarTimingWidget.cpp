#include "client/screens/race/rows/CarTimingWidget.h"

#include "client/screens/race/order/GapText.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/race/SectorLights.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionOrder.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

namespace {

void ShowRowGap(Label& label, bool exists, float seconds, bool tenths) {
    label.SetText(exists ? GameUtility::FormatTimeGap(tenths, seconds) : std::string(UiPalette::MinusText));
}

/// A gap is timed where two cars pass the same point: there is none before a car has crossed the line, and a car that
/// has retired keeps the gap of the last point it passed, which means nothing now.
const DriverCar* FindTimedNeighbour(const DriverCar& car, const DriverCar* neighbour) {
    const auto isTimed = [](const DriverCar& timed) {
        return timed.lapTiming->started && !timed.drivingStateMachine->IsInRetirementStates();
    };
    return neighbour && isTimed(car) && isTimed(*neighbour) ? neighbour : nullptr;
}

}  // namespace

REGISTER_BEHAVIOUR(CarTimingWidget);

void CarTimingWidget::Wire(Fields& fields) {
    WIRE(fields, sessionType, primaryText, secondaryText, sectorLights);
}

void CarTimingWidget::SetVisible(bool visible) {
    CarRowWidget::SetVisible(visible && sessionType == RaceSession::Current().GetCurrentSessionType());
}

void CarTimingWidget::Refresh() {
    const CarLapTiming& timing = *car->lapTiming;
    if (sessionType == SessionType::Timed) {
        UpdateLapTimeText();
        ShowRowGap(*secondaryText, timing.gapToLeader != 0, timing.gapToLeader, false);
    } else {
        // The gap behind is the one that the car behind timed to this car, since this car's own figure stays with the
        // last car to come by after it, which is the car that passed it once it has lost a place. A car passed since
        // it was timed has no gap to the car now ahead of it, as in the running order. A retired car is passed over:
        // the points time the running cars alone, so the gap is to the running car beyond it.
        const DriverCar* ahead = FindTimedNeighbour(*car, SessionOrder::GetRunningCarAhead(*car));
        const DriverCar* behind = FindTimedNeighbour(*car, SessionOrder::GetRunningCarBehind(*car));
        const auto isOutOfDate = [](const DriverCar& timed) {
            return SessionOrder::HasLostPlaceSinceTimed(timed) || SessionOrder::IsTimedToRetiredCar(timed);
        };
        if (ahead && isOutOfDate(*car)) ahead = nullptr;
        if (behind && isOutOfDate(*behind)) behind = nullptr;
        primaryText->SetText(ahead ? GapText::Format(*car, *ahead, timing.gapAhead, true)
                                   : std::string(UiPalette::MinusText));
        secondaryText->SetText(behind ? GapText::Format(*behind, *car, behind->lapTiming->gapAhead, true)
                                      : std::string(UiPalette::MinusText));
    }
    sectorLights->Show(timing);
}

void CarTimingWidget::UpdateLapTimeText() {
    if (sessionType != SessionType::Timed || !IsActiveSelf()) return;
    const CarLapTiming& timing = *car->lapTiming;
    const LapTimeRecord& lap = *timing.currentLap;
    if (!lap.isOutLap && !timing.IsOnInLap()) {
        primaryText->SetText(GameUtility::FormatLapTime(true, lap.lapTime));
    } else if (timing.IsOnInLap() && timing.bestLap) {
        primaryText->SetText(GameUtility::FormatLapTime(false, timing.GetBestLapTime()));
    } else {
        primaryText->SetText(UiPalette::MinusText);
    }
}

}  // namespace undercut
