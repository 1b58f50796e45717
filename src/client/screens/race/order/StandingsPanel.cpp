/*
 * Fills one row of the timing table from the car it is handed, remembering nothing about that car
 * between calls. SetCar writes the cells common to all sessions, then passes on to either the race
 * or the qualifying columns. Gaps go through two small helpers that write a dash where there is no
 * gap to tell.
 */
#include "client/screens/race/order/StandingsPanel.h"

#include "client/screens/race/order/CarStatus.h"
#include "client/screens/race/order/GapText.h"
#include "client/ui/ScreenKit.h"
#include "client/widgets/images/SpriteImages.h"
#include "client/widgets/race/SectorLights.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/session/SessionOrder.h"
#include "model/race/timing/CarLapTiming.h"
#include "model/race/tyres/TyreSet.h"

namespace undercut {

namespace {

// Existence is passed apart from the figure, so the caller decides what counts as no gap.
void ShowStandingsGap(Label& label, bool exists, float seconds) {
    label.SetText(exists ? GameUtility::FormatTimeGap(false, seconds) : std::string(UiPalette::MinusText));
}

// Wording a gap in laps needs the other car, so a null reference gives a dash as well and is never
// dereferenced.
void ShowRaceGap(Label& label, const DriverCar& car, const DriverCar* reference, bool exists, float seconds) {
    label.SetText(exists && reference ? GapText::Format(car, *reference, seconds, false)
                                      : std::string(UiPalette::MinusText));
}

}  // namespace

REGISTER_BEHAVIOUR(StandingsPanel);

void StandingsPanel::Wire(Fields& fields) {
    CarIdentity::Wire(fields);
    WIRE(fields, teamText, statusBadge, tyreText, sectorLights, lastLapText, bestLapText, lapText, leaderGapText,
         aheadGapText, runsText, styleIcon, engineIcon, sponsorMarker);
}

void StandingsPanel::SetCar(int rowIndex, const DriverCar& car) {
    const RaceSession& session = RaceSession::Current();
    const CarLapTiming& timing = *car.lapTiming;
    const TyreSet& tyres = car.pitState->GetTyres();

    ShowIdentity(car);
    teamText->SetLiteralText(car.GetTeam().GetDisplayName());
    statusBadge->Show(GetCarStatus(car));
    tyreText->SetText(std::string(tyres.GetShortName()).append("  ").append(tyres.GetConditionText()));
    sectorLights->Show(timing);
    // The last lap is looked up only once the car has laps; before that the formatter gets a time
    // of 0.
    lastLapText->SetText(GameUtility::FormatLapTime(false, timing.HasLaps() ? timing.GetLastLap()->lapTime : 0));
    bestLapText->SetText(GameUtility::FormatLapTime(false, timing.GetBestLapTime()));
    // Compared by address, so the mark sits on the row of that one car and clears itself when
    // another takes the fastest lap.
    SetProperty("fastest", session.fastestLapCar.Get() == &car);
    SetProperty("inPits", car.sessionStateMachine->IsInPitLaneOrBox());
    sponsorMarker->Show(rowIndex + 1);
    // Only one set of columns is written, and the cells belonging to the other keep what they
    // held.
    session.IsRace() ? ShowRaceColumns(car) : ShowQualifyingColumns(car);
}

void StandingsPanel::ShowRaceColumns(const DriverCar& car) {
    const CarLapTiming& timing = *car.lapTiming;
    // A car passed since its last timing point still has the gaps it had in front, and one not yet timed at the start
    // has none, as the running order knows.
    const bool hasGaps = car.GetPosition() != 1 && timing.gapToLeader != 0 &&
                         !car.drivingStateMachine->IsInRetirementStates() &&
                         !car.sessionStateMachine->IsInPitLaneOrBox() && !SessionOrder::HasLostPlaceSinceTimed(car);
    // Both gap columns hang on hasGaps, so the leader, a retired car and a car in the pit lane
    // show a dash in each.
    ShowRaceGap(*leaderGapText, car, car.leaderCar, hasGaps, timing.gapToLeader);
    // The interval is timed to the running car beyond a retired one, which keeps its place a while.
    ShowRaceGap(*aheadGapText, car, SessionOrder::GetRunningCarAhead(car),
                hasGaps && !SessionOrder::IsTimedToRetiredCar(car), timing.gapAhead);
    // What is counted here is pit stops, and only in a race.
    GameUtility::SetNumberText(runsText, timing.GetPitStopCount());
    styleIcon->SetFromCar(car);
    engineIcon->SetFromCarFuelMode(car);
}

void StandingsPanel::ShowQualifyingColumns(const DriverCar& car) {
    const CarLapTiming& timing = *car.lapTiming;
    // The running time shows only on a lap that is neither out-lap nor in-lap, and only while the
    // car is on the racing line.
    const bool isFlying = !timing.currentLap->isOutLap && !timing.IsOnInLap() && car.pathTracker->IsOnRacingLine();
    lapText->SetText(isFlying ? GameUtility::FormatLapTime(true, timing.currentLap->lapTime)
                              : std::string(UiPalette::MinusText));
    // Unlike in a race, neither the pit lane nor retirement blanks this gap; only a gap of exactly
    // 0 does.
    ShowStandingsGap(*leaderGapText, timing.gapToLeader != 0, timing.gapToLeader);
}

}  // namespace undercut
