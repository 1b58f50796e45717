/*
 * Two row widgets that write pit figures for the car: one the times of the current stop, the other
 * the crew's progress and the time left. Both skip the work while hidden, so they need a Refresh
 * after being shown.
 */
#include "client/screens/race/rows/PitWidgets.h"

#include "client/ui/ScreenKit.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/text/TextArgs.h"

namespace undercut {

namespace {

// Negative seconds are shown as 0. The shared text argument is set just before the text that goes
// with it.
void ShowPitSeconds(Label& label, float seconds) {
    TextArgs::floatValue = std::max(seconds, 0.0f);
    LocalisedText::SetText("Race.Row.Seconds", &label);
}

}  // namespace

REGISTER_BEHAVIOUR(PitTimerWidget);
REGISTER_BEHAVIOUR(PitStopProgressWidget);

void PitTimerWidget::Wire(Fields& fields) {
    WIRE(fields, pitLaneText, stationaryText);
}

void PitTimerWidget::Refresh() {
    if (!IsActiveSelf()) return;
    const PitStopRecord& stop = car->lapTiming->currentPitStop;
    ShowPitSeconds(*pitLaneText, stop.pitLaneTime);
    ShowPitSeconds(*stationaryText, stop.stationaryTime);
}

void PitStopProgressWidget::Wire(Fields& fields) {
    WIRE(fields, progressFill, remainingText);
}

void PitStopProgressWidget::Refresh() {
    if (!IsActiveSelf()) return;
    GameUtility::SetImageFill(progressFill, car->pitState->GetStopProgress());
    ShowPitSeconds(*remainingText, car->pitState->GetStopTimeLeft());
}

}  // namespace undercut
