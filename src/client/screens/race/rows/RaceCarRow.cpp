/*
 * Keeps a player car's row in step with the car. Enabling the row binds the car for its seat, and
 * SetCar hands that car to the child widgets. From then on Update derives a Mode from the car's
 * state, and SetMode decides from it which widgets are visible. Position, timing, focus and pit
 * widgets are refreshed on each update, while the gauges, lap and status texts wait for a change
 * or for a one-second timer.
 */
#include "client/screens/race/rows/RaceCarRow.h"

#include <algorithm>

#include "base/Lists.h"
#include "base/Math.h"
#include "client/app/App.h"
#include "client/scene/SceneView.h"
#include "client/screens/race/rows/CarControlButton.h"
#include "client/screens/race/rows/CarTimingWidget.h"
#include "client/screens/race/rows/FastestLapLabel.h"
#include "client/screens/race/rows/RaceInfoPopup.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/art/PortraitHolder.h"
#include "client/widgets/race/DrivingStyleArrowPanel.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/people/drivers/Driver.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(RaceCarRow);

// The order of the tests sets the priority: a crash or damage wins over wherever the car stands,
// so a broken car in the garage is BrokenDown and not Garage.
RaceCarRow::Mode RaceCarRow::GetModeOf(const DriverCar& car) {
    const CarSessionStateMachine& logistics = *car.sessionStateMachine;
    const LapTimeRecord& lap = *car.lapTiming->currentLap;
    if (car.drivingStateMachine->IsCrashedOrStopped()) return Mode::Crashed;
    if (car.drivingStateMachine->IsInDamagedState()) return Mode::BrokenDown;
    if (!logistics.HasState()) return Mode::None;
    if (logistics.GetCategory() == CarCategory::Garage)
        return car.pitState->IsStopUnderWay() ? Mode::Preparing : Mode::Garage;
    if (logistics.GetCategory() == CarCategory::Grid) return Mode::Grid;

    if (RaceSession::Current().IsRace()) {
        // Only a race has the PitStop mode. In other sessions a car in the pit category falls
        // through to the last line and is described by its lap.
        if (logistics.IsInPitCategory()) return Mode::PitStop;
    } else if (!logistics.IsInPitCategory()) {
        if (car.runState->IsHeadingIn() && !car.runState->IsFinished()) return Mode::RunAbandoned;
        if (lap.isOutLap) return Mode::QualifyingOutLap;
    }
    return lap.isOutLap ? Mode::OutLap : car.lapTiming->IsOnInLap() ? Mode::InLap : Mode::Running;
}

void RaceCarRow::Wire(Fields& fields) {
    WIRE(fields, seat, portrait, driverNameText, positionText, lapText, statusText, noticeText, focusButton,
         controlButtons, rowPopups, instructionButtons, tyrePanel, raceWidgets, pitWidget, pitRequestWidget,
         timingWidgets, badges);
}

void RaceCarRow::Awake() {
    focusButton->OnClick(*this, [this] { App::get_Instance().sceneView->FocusObject(*boundCar, true); });
}

void RaceCarRow::OnEnable() {
    const bool isReady = Game::HasGame() && RaceSession::Current().IsViewReady();
    // Without a game or a ready session the row is left unbound, and Update then does nothing.
    SetCar(isReady ? Game::Current().raceCars->GetPlayerCar(seat) : nullptr);
}

DriverCar* RaceCarRow::get_Car() const {
    return boundCar;
}

void RaceCarRow::SetCar(DriverCar* car) {
    boundCar = car;
    if (!car) return;
    isRace = RaceSession::Current().IsRace();
    SetProperty("isRace", isRace);
    SetProperty("teamColour", car->driver->GetTeamColour());
    driverNameText->SetLiteralText(car->driver->lastName);
    portrait->SetPerson(*car->driver);
    // Only a race counts laps; a qualifying row's lap line stays empty.
    lapText->SetText(UiPalette::MinusText);

    tyrePanel->SetCar(*car);
    pitWidget->SetCar(*car);
    pitRequestWidget->SetCar(*car);
    controlButtons->SetCar(*car);
    for (const auto& widget : raceWidgets) widget->SetCar(*car);
    for (const auto& widget : timingWidgets) widget->SetCar(*car);
    for (const auto& badge : badges) badge->SetCar(*car);
    for (const auto& popup : rowPopups) popup->Initialise(*car);

    // No position equals -1, so the first RefreshPosition writes the text even if the new car has
    // the old one's place.
    lastPosition = -1;
    // Called directly because Update calls SetMode only when the mode changes: a new car in the
    // same mode would otherwise keep the visibility set for the previous one.
    SetMode(GetModeOf(*car));
    Update();
}

void RaceCarRow::Update() {
    if (!boundCar) return;
    if (const Mode current = GetModeOf(*boundCar); current != mode) SetMode(current);

    // The player's own orders show at once; everything else can wait for the next second.
    const Instructions instructions{boundCar->timeCosts->GetDrivingStyleMode(), boundCar->timeCosts->fuel.mode,
                                    boundCar->runState->GetStatus()};
    refreshTimer -= GameClock::GetClampedUnscaledDelta();
    const Standing standing = GetStanding();
    // A change of instructions ends the test early and leaves lastStanding as it was, so a
    // standing that changed at the same time brings one more refresh on the next update.
    if (std::exchange(lastInstructions, instructions) != instructions ||
        std::exchange(lastStanding, standing) != standing || refreshTimer < 0 || tyrePanel->HasTyreSetChanged())
        RefreshSlowParts();

    RefreshPosition();
    RefreshTiming();
    RefreshFocus();
    pitWidget->Refresh();
    pitRequestWidget->Refresh();
}

void RaceCarRow::SetMode(Mode newMode) {
    mode = newMode;
    // Relies on the numbers of the enum: Grid (1) to OutLap (5) show the gauges, while None (0)
    // and everything from PitStop (6) up, RunAbandoned included, hide them. A new mode has to be
    // numbered with this in mind.
    const bool showsGauges = mode >= Mode::Grid && mode <= Mode::OutLap;
    tyrePanel->SetVisible(showsGauges);
    for (const auto& widget : raceWidgets) widget->SetVisible(showsGauges && isRace);
    pitWidget->SetVisible(mode == Mode::PitStop);
    pitRequestWidget->SetVisible(mode == Mode::Preparing);
    // Also restarts the one-second timer, and brings the status and notice, which depend on the
    // mode, up to date at once.
    RefreshSlowParts();
}

void RaceCarRow::RefreshSlowParts() {
    constexpr float kRefreshSeconds = 1;
    refreshTimer = kRefreshSeconds;
    tyrePanel->Refresh();
    for (const auto& widget : raceWidgets) widget->Refresh();
    for (const auto& widget : timingWidgets) widget->Refresh();

    const CarLapTiming& timing = *boundCar->lapTiming;
    const bool isRetired = mode == Mode::Crashed || mode == Mode::BrokenDown;
    if (isRace) {
        // After the flag the last lap that the car ran, which is short of the race's length for a lapped car. A
        // retired car keeps the lap it stopped on, also once the session closes its timing at the flag.
        const bool tookFlag = timing.finished && !isRetired;
        // The count is of completed laps, so a running car with 12 behind it is on lap 13. At the
        // flag nothing is added: a lapped car with 50 of 52 laps shows 50.
        const int lap = tookFlag ? timing.GetLapCount() : timing.GetLapCount() + 1;
        // The upper bound is at least 1 because std::clamp needs its bounds in order, even if
        // totalLaps is 0. With 52 laps, a count of 52 before the timing is finished gives 53 and
        // is shown as 52.
        TextArgs::number = std::clamp(lap, 1, std::max(RaceSession::Current().totalLaps, 1));
        LocalisedText::SetText("Race.Row.Lap", lapText);
    }

    const bool inTrouble =
        isRetired ||
        (mode == Mode::Running && (boundCar->pitState->GetTyres().destroyed || boundCar->timeCosts->fuel.IsEmpty()));
    // A car bound for the run-off to retire is still racing as far as anyone can tell.
    const RunStatus runStatus = boundCar->runState->GetStatus();
    // Any other status counts, so a drive-through is highlighted as well as a stop.
    const bool isPitting =
        isRace && !timing.finished && runStatus != RunStatus::Idle && runStatus != RunStatus::Retired;
    LocalisedText::SetText(GetStatusKey(), statusText);
    // Trouble outranks pitting, and a car whose timing is finished gets the plain colour in either
    // case.
    statusText->SetColour(inTrouble && !timing.finished ? UiPalette::Negative
                          : isPitting                   ? UiPalette::IconHighlight
                                                        : UiPalette::ProgressText);
    instructionButtons->SetActive(!isRetired && !timing.finished);

    const char* noticeKey = GetNoticeKey();
    noticeText->SetActive(noticeKey != nullptr);
    if (noticeKey) LocalisedText::SetText(noticeKey, noticeText);
}

void RaceCarRow::RefreshPosition() {
    // Outside a race a car has no place until it has set a lap, and 0 stands for that.
    const int position = isRace || boundCar->lapTiming->HasLaps() ? boundCar->GetPosition() : 0;
    if (std::exchange(lastPosition, position) != position) GameUtility::SetOrdinalText(position, positionText);
}

void RaceCarRow::RefreshTiming() {
    // Badges go first because a lap just set can switch one on, and an active badge takes the
    // place of the timing widgets in this same pass.
    for (const auto& badge : badges) badge->Refresh();
    const bool showsBadge = std::ranges::any_of(badges, [](const auto& badge) { return badge->IsActiveSelf(); });
    // A race car in the pit lane or its box has gaps that say nothing of its race: its pit times stand in for them.
    const bool isOut = mode == Mode::Crashed || mode == Mode::BrokenDown ||
                       (isRace ? mode == Mode::PitStop : mode == Mode::Garage || mode == Mode::Preparing);
    for (const auto& widget : timingWidgets) {
        widget->SetVisible(!showsBadge && !isOut);
        // The rest of the widget waits for the slow refresh, but a running lap time has to move on
        // each update. The call returns at once for a hidden widget or one that is not for timed
        // sessions.
        widget->UpdateLapTimeText();
    }
}

void RaceCarRow::RefreshFocus() {
    focusButton->SetInteractable(App::get_Instance().sceneView->GetFocusCar() != boundCar.Get());
}

// Conditions are rounded to whole percents so that steady wear does not force a refresh on each
// update: 0.874 and 0.871 both give 87, and only a fall to 0.864, giving 86, counts as a change.
RaceCarRow::Standing RaceCarRow::GetStanding() const {
    const DriverCar& car = *boundCar;
    return {car.GetPosition(), car.carAhead, car.carBehind,
            Math::RoundToInt(100 * car.timeCosts->carCondition.condition),
            Math::RoundToInt(100 * car.pitState->GetTyres().condition)};
}

// The first match wins. Retirement comes before the finish because a retired car's timing can be
// finished too, and the modes that place the car off the track come before anything about its run.
const char* RaceCarRow::GetStatusKey() const {
    const DriverCar& car = *boundCar;
    if (mode == Mode::Crashed || mode == Mode::BrokenDown) return "Race.Row.Retired";
    if (car.lapTiming->finished) return "Race.Row.Finished";
    if (mode == Mode::Grid) return "Race.Row.Grid";
    if (mode == Mode::Preparing) return "Race.Row.Preparing";
    if (mode == Mode::Garage || mode == Mode::None) return "Race.Status.InGarage";
    if (mode == Mode::PitStop) return car.pitState->waiting ? "Race.Row.Queueing" : "Race.Row.InPits";
    if (!isRace) {
        if (mode == Mode::Running) return "Race.Row.FlyingLap";
        return mode == Mode::InLap || mode == Mode::RunAbandoned ? "Race.Status.InLap" : "Race.Status.OutLap";
    }
    // On the racing line and past the view timing point, the text says that the stop is next;
    // otherwise a car heading in is simply pitting.
    if (car.runState->IsHeadingIn())
        return car.lapTiming->IsPastViewTimingPoint() && car.pathTracker->IsOnRacingLine() ? "Race.Row.PittingNext"
                                                                                           : "Race.Row.Pitting";
    if (car.runState->GetStatus() == RunStatus::DriveThrough) return "Race.Row.DriveThrough";
    if (car.timeCosts->fuel.IsEmpty()) return "Race.Row.OutOfFuel";
    if (car.pitState->GetTyres().destroyed) return "Race.Row.TyresGone";
    return mode == Mode::OutLap ? "Race.Status.OutLap" : "Race.Row.Racing";
}

// Null means no notice, and the caller then hides the label. Apart from retired cars, only one in
// the garage gets a notice, and not while its current lap is an out lap.
const char* RaceCarRow::GetNoticeKey() const {
    if (mode == Mode::Crashed) return "Race.Row.Notice.Crashed";
    if (mode == Mode::BrokenDown) return "Race.Row.Notice.BrokenDown";
    if (mode != Mode::Garage || boundCar->lapTiming->currentLap->isOutLap) return nullptr;
    if (RaceSession::Current().IsFinishing()) return "Race.Row.Notice.Over";
    return boundCar->lapTiming->HasLaps() ? "Race.Row.Notice.AnotherRun" : "Race.Row.Notice.FirstRun";
}

}  // namespace undercut
