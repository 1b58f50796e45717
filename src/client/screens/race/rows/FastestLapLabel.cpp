/*
 * Shows a badge when the car's best lap time changes, and hides it after displaySeconds. SetCar
 * stores the time the car already has, so Refresh reacts only to later ones.
 */
#include "client/screens/race/rows/FastestLapLabel.h"

#include "base/Time.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

REGISTER_BEHAVIOUR(FastestLapLabel);

void FastestLapLabel::Wire(Fields& fields) {
    bool personal = false;
    WIRE(fields, timeText, personal, displaySeconds);
    kind = personal ? Kind::PersonalBest : Kind::SessionBest;
}

void FastestLapLabel::SetCar(DriverCar& newCar) {
    bestLapTime = newCar.lapTiming->GetBestLapTime();
    CarRowWidget::SetCar(newCar);
    SetVisible(false);
}

void FastestLapLabel::Refresh() {
    const float best = car->lapTiming->GetBestLapTime();
    if (std::exchange(bestLapTime, best) == best) return;
    // Exactly one kind of badge answers a new best: a car that holds the session's fastest lap
    // gets the session badge, not the personal one as well.
    const bool isSessionBest = RaceSession::Current().fastestLapCar.Get() == car.Get();
    SetVisible(isSessionBest == (kind == Kind::SessionBest));
    timeText->SetText(GameUtility::FormatLapTime(false, best));
    elapsed = 0;
}

void FastestLapLabel::Update() {
    elapsed += Time::DeltaTime();
    if (elapsed >= displaySeconds) SetVisible(false);
}

}  // namespace undercut
