#include "client/screens/race/hud/LapTimesPanel.h"

#include "base/Lists.h"
#include "base/MathUtility.h"
#include "client/app/App.h"
#include "client/scene/SceneView.h"
#include "client/screens/race/order/GapText.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/race/SectorLights.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionOrder.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(LapTimesPanel);

void LapTimesPanel::FormatGap(Label& label, float seconds) {
    if (MathUtility::IsZero(seconds)) seconds = 0;
    label.SetText(GameUtility::FormatTimeGap(false, seconds));
    label.SetColour(seconds <= 0 ? UiPalette::Positive : UiPalette::Negative);
}

void LapTimesPanel::Wire(Fields& fields) {
    WIRE(fields, body, driverNameText, sectorLights, firstCaption, firstValue, comparisonCaption, comparisonGapText,
         comparisonPosition);
}

void LapTimesPanel::Update() {
    RaceCar* focus = App::get_Instance().sceneView->GetFocusCar();
    DriverCar* followed = focus ? focus->AsDriverCar() : nullptr;
    const bool isTimed = followed && followed->lapTiming->IsLapTimed() && followed->lapTiming->started &&
                         !followed->drivingStateMachine->IsInRetirementStates();
    body->SetActive(isTimed);
    if (!isTimed) return;

    if (car.Get() != followed) SetCar(*followed);
    sectorLights->Show(*car->lapTiming);
    RaceSession::Current().IsRace() ? RefreshRace() : RefreshQualifying();
}

void LapTimesPanel::SetCar(DriverCar& newCar) {
    car = &newCar;
    comparisonTimer = 0;
    driverNameText->SetLiteralText(car->driver->lastName);
    LocalisedText::SetText(RaceSession::Current().IsRace() ? "Race.Times.Split" : "Race.Times.ThisLap", firstCaption);
    TextArgs::number2 = comparisonPosition;
    LocalisedText::SetText("Race.Times.GapTo", comparisonCaption);
}

void LapTimesPanel::RefreshRace() {
    constexpr float kComparisonSeconds = 3;
    const CarLapTiming& timing = *car->lapTiming;
    // The newest split is only measured against a lap before it from the second lap's first sector on: until then it
    // is the first lap's own, which had nothing to be compared with.
    if (timing.HasLaps() && (timing.GetLapCount() > 1 || timing.currentLap->splits.front() != 0)) {
        const float split = timing.lastSplitDelta;
        FormatGap(*firstValue, split);
        // A split only gains on the lap before when it is quicker.
        firstValue->SetColour(split < 0 ? UiPalette::Positive : UiPalette::Negative);
    } else {
        firstValue->SetText(UiPalette::MinusText);
        firstValue->SetColour(UiPalette::Neutral);
    }
    comparisonTimer -= GameClock::GetClampedUnscaledDelta();
    if (comparisonTimer >= 0) return;
    comparisonTimer = kComparisonSeconds;
    const float gap = car->lapTiming->GetGapToPosition(comparisonPosition);
    // A gap is timed where both cars pass the same point, so a car that has just lost its place to the car compared
    // with still has the gap it had in front. The running order says nothing until the new gap is timed, nor does this.
    // Nor does a gap mean anything while the car drives down the pit lane or stands in its box.
    const int position = car->GetPosition();
    if (car->sessionStateMachine->IsInPitLaneOrBox() ||
        (position != comparisonPosition && (position > comparisonPosition ? gap <= 0 : gap >= 0))) {
        comparisonTimer = 0;
        comparisonGapText->SetText(UiPalette::MinusText);
        comparisonGapText->SetColour(UiPalette::Neutral);
        return;
    }
    // A car laps down on the car compared with is as many laps behind, as the running order says, not a long time.
    const std::vector<Ref<DriverCar>>& order = RaceSession::Current().cars;
    const int lapsDown = position > comparisonPosition && comparisonPosition >= 1 && comparisonPosition <= Count(order)
                             ? SessionOrder::GetLapsBehind(*car, *order[comparisonPosition - 1])
                             : 0;
    if (lapsDown > 0) {
        comparisonGapText->SetText(GapText::FormatLaps(lapsDown));
        comparisonGapText->SetColour(UiPalette::Negative);
        return;
    }
    FormatGap(*comparisonGapText, gap);
}

void LapTimesPanel::RefreshQualifying() {
    const CarLapTiming& timing = *car->lapTiming;
    const LapTimeRecord& lap = *timing.currentLap;
    firstValue->SetColour(UiPalette::Neutral);
    if (!lap.isOutLap && !timing.IsOnInLap()) {
        firstValue->SetText(GameUtility::FormatLapTime(true, lap.lapTime));
        // Straight after the out-lap nothing is timed until the first sector, and a zero would read as level with the
        // car compared with.
        if (timing.lastLapWasOutLap && lap.splits.front() == 0) {
            comparisonGapText->SetText(UiPalette::MinusText);
            comparisonGapText->SetColour(UiPalette::Neutral);
            return;
        }
        FormatGap(*comparisonGapText, timing.GetGapToCar(comparisonPosition));
        return;
    }
    firstValue->SetText(Localisation::GetText("Race.Status.InLap"));
    // An in-lap is driven gently back to the pits, so its splits say nothing of the car's pace: the gap is where its
    // best lap stands, as the car's row and the running order give it.
    const std::vector<Ref<DriverCar>>& order = RaceSession::Current().cars;
    const DriverCar* reference =
        comparisonPosition >= 1 && comparisonPosition <= Count(order) ? order[comparisonPosition - 1].Get() : nullptr;
    // The car in that place itself is measured against the car behind it, which it leads by as much.
    if (reference == car.Get()) reference = car->carBehind.Get();
    if (!reference || !timing.bestLap || !reference->lapTiming->bestLap) {
        comparisonGapText->SetText(UiPalette::MinusText);
        comparisonGapText->SetColour(UiPalette::Neutral);
        return;
    }
    FormatGap(*comparisonGapText, timing.GetBestLapTime() - reference->lapTiming->GetBestLapTime());
}

}  // namespace undercut
