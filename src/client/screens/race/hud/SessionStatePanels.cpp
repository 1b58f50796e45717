/*
 * Shows notices that each belong to one session state. The group listens for changes of state and
 * has its panels switch themselves on or off by their filters. A panel that is up counts real
 * time, takes itself away once its limit is reached, and has its subclass write the text four
 * times a second. One that has hidden itself stays away until the group applies the state again.
 */
#include "client/screens/race/hud/SessionStatePanels.h"

#include <algorithm>

#include "client/ui/ScreenKit.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/driving/NeutralisationStates.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/text/TextArgs.h"

namespace undercut {

REGISTER_BEHAVIOUR(SessionStatePanelGroup);
REGISTER_BEHAVIOUR(SectorNoticeLabel);
REGISTER_BEHAVIOUR(IncidentNoticeLabel);
REGISTER_BEHAVIOUR(SafetyCarLabel);
REGISTER_BEHAVIOUR(CarsRunningLabel);

void SessionStatePanel::Wire(Fields& fields) {
    WIRE(fields, statusText, stateFilter);
    WIRE_OPTIONAL(fields, autoHideSeconds);
}

void SessionStatePanel::ApplySessionState() {
    // Plain racing is no news.
    SetActive(stateFilter != SessionState::Running && RaceSession::Current().state == stateFilter);
}

void SessionStatePanel::OnEnable() {
    // At 0 the first Update writes the text at once, so the panel does not wait a quarter of a
    // second with old words. Both timers start anew for each showing.
    refreshTimer = 0;
    shownSeconds = 0;
}

void SessionStatePanel::Update() {
    constexpr float kRefreshSeconds = 0.25f;
    const float frameSeconds = GameClock::GetClampedUnscaledDelta();
    shownSeconds += frameSeconds;
    // Checked before the refresh, so a panel whose time is up does no more work. A limit of 0
    // skips the check.
    if (autoHideSeconds > 0 && shownSeconds >= autoHideSeconds) return SetActive(false);
    refreshTimer -= frameSeconds;
    if (refreshTimer > 0 || !Game::HasGame()) return;
    refreshTimer = kRefreshSeconds;
    RefreshText();
}

void SessionStatePanelGroup::Wire(Fields& fields) {
    WIRE(fields, panels);
}

void SessionStatePanelGroup::OnEnable() {
    if (!Game::HasGame()) return;
    RaceSession::Current().stateChanged.Connect(*this, &SessionStatePanelGroup::ApplyAll);
    // The signal tells only of changes, so a state that began before the group was enabled has to
    // be applied here.
    ApplyAll();
}

void SessionStatePanelGroup::ApplyAll() {
    for (const auto& panel : panels) panel->ApplySessionState();
}

void SectorNoticeLabel::RefreshText() {
    // Sectors are numbered from 0 in the session and from 1 on screen.
    TextArgs::number = RaceSession::Current().neutralisedSector + 1;
    LocalisedText::SetText("Race.Flag.Sector", statusText);
}

void IncidentNoticeLabel::RefreshText() {
    // The singular text is for a timer that stands at one second exactly; the other text is written for any count.
    const float secondsLeft = RaceSession::Current().raceControl.incidentControl.stoppageTimeLeft;
    // The cast drops the fraction, so 12.9 seconds reads as 12, and a timer that has run below 0
    // reads as 0.
    TextArgs::number = std::max(static_cast<int>(secondsLeft), 0);
    LocalisedText::SetText(secondsLeft == 1 ? "Race.Flag.Resumes.One" : "Race.Flag.Resumes.Many", statusText);
}

void SafetyCarLabel::RefreshText() {
    using Phase = CarDrivingStateSafetyCarOut::Phase;
    const CarDrivingStateSafetyCarOut& deployment =
        Required(Game::Current().raceCars->GetSafetyCar()).GetDeployedState();
    // No laps are counted out loud until the car is clear of the garage and the pits.
    if (deployment.GetPhase() == Phase::LeavingGarage || deployment.GetPhase() == Phase::LeavingPits)
        return LocalisedText::SetText("Race.Flag.Deployed", statusText);

    // With a pull-in after 3 laps and 1 done, 2 are left. At 3 done the result is 0 and the text
    // says that it comes in this lap, as it does for any count below 0.
    const int laps = deployment.GetLapsBeforePullIn() - deployment.GetLapsDone();
    TextArgs::number = laps;
    LocalisedText::SetText(laps <= 0   ? "Race.Flag.InThisLap"
                           : laps == 1 ? "Race.Flag.LapsLeft.One"
                                       : "Race.Flag.LapsLeft.Many",
                           statusText);
}

// Leaves out cars that have finished and cars that have retired, so the number can fall without
// anyone crossing the line.
void CarsRunningLabel::RefreshText() {
    const auto running = std::ranges::count_if(Game::Current().raceCars->GetCars(), [](const auto& car) {
        return !car->lapTiming->finished && !car->drivingStateMachine->IsInRetirementStates();
    });
    // Hides the panel itself, not just its text, which also ends its refreshes until the group
    // applies the state again.
    if (running == 0 || RaceSession::Current().finished) return SetActive(false);
    TextArgs::number = static_cast<int>(running);
    LocalisedText::SetText(running == 1 ? "Race.Flag.Running.One" : "Race.Flag.Running.Many", statusText);
}

}  // namespace undercut
