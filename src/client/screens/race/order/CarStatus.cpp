/*
 * Boils a car's driving, timing, session and pit state down to one CarStatus, and draws that
 * status as a coloured badge. The checks in GetCarStatus run in order of precedence, and the badge
 * finds its style by the number of the status. The sponsor marker stands apart: it compares a row
 * with the selected deal's target.
 */
#include "client/screens/race/order/CarStatus.h"

#include "base/Lists.h"
#include "client/ui/ScreenKit.h"
#include "model/game/Game.h"
#include "model/people/sponsors/Sponsor.h"
#include "model/people/sponsors/SponsorDeal.h"
#include "model/people/sponsors/SponsorManager.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

namespace {

// The table below is indexed by the enum's numbers, so the two must keep the same order: Spinning
// is 6 and finds the seventh entry.
struct CarStatusStyle {
    // Null for Finished and Running, which have no word; the label then keeps its earlier text.
    const char* textKey;
    Color colour;
};

constexpr Color kQuietBadge = Color::FromRgb(0x4a5570);

// By status.
constexpr CarStatusStyle kCarStatusStyles[] = {
    {"Race.Badge.Pit", Color::FromRgb(0x9a7300)},
    {nullptr, kQuietBadge},
    {"Race.Badge.InLap", kQuietBadge},
    {"Race.Badge.OutLap", kQuietBadge},
    {"Race.Badge.Crashed", UiPalette::Condition5},
    {"Race.Badge.BrokenDown", UiPalette::Condition5},
    {"Race.Badge.Spin", UiPalette::Condition3},
    {"Race.Badge.Slow", UiPalette::Condition3},
    {"Race.Badge.BlueFlag", Color::FromRgb(0x2468c8)},
    {nullptr, kQuietBadge},
    {"Race.Badge.Repair", UiPalette::Condition3},
};

}  // namespace

REGISTER_BEHAVIOUR(CarStatusBadge);
REGISTER_BEHAVIOUR(SponsorTargetMarker);

CarStatus GetCarStatus(const DriverCar& car) {
    // The driving state outranks all that follows, so a car that spins on its in-lap shows the
    // spin.
    switch (car.drivingStateMachine->GetCurrentId()) {
        case DrivingStateId::Crash:
        case DrivingStateId::Stopped: return CarStatus::Crashed;
        case DrivingStateId::Damaged: return CarStatus::BrokenDown;
        case DrivingStateId::BlueFlag: return CarStatus::BlueFlag;
        case DrivingStateId::Spin: return CarStatus::Spinning;
        case DrivingStateId::Battle: return CarStatus::LosingPace;
        default: break;
    }
    // Tested before the pits, so a car that has finished stays Finished once it is back there.
    if (car.lapTiming->finished) return CarStatus::Finished;
    // Repairing takes both a stop under way and a requested repair; with only one of them the car
    // is merely InPits.
    if (car.sessionStateMachine->IsInPitCategory())
        return car.pitState->IsStopUnderWay() && car.pitState->repairRequested ? CarStatus::Repairing
                                                                               : CarStatus::InPits;
    const CarLapTiming& timing = *car.lapTiming;
    // The in-lap is asked about first and wins if the lap is an out-lap too.
    return timing.IsOnInLap() ? CarStatus::InLap : timing.currentLap->isOutLap ? CarStatus::OutLap : CarStatus::Running;
}

void CarStatusBadge::Wire(Fields& fields) {
    WIRE(fields, statusText);
}

void CarStatusBadge::Show(CarStatus status) {
    const CarStatusStyle& style = At(kCarStatusStyles, status);
    SetActive(status != CarStatus::Running);
    SetProperty("finished", status == CarStatus::Finished);
    SetProperty("tone", style.colour);
    if (style.textKey) LocalisedText::SetText(style.textKey, statusText);
}

void SponsorTargetMarker::Show(int rowPosition) {
    const auto deal = Game::PlayerTeam().sponsors->GetSelectedDeal();
    // Without a selected deal the marker hides on whatever row it is.
    SetActive(deal && deal->sponsor->GetDefinition().targetPosition == rowPosition);
    if (!IsActiveSelf()) return;
    // In qualifying the order means nothing until a lap is timed: it is only the order the cars left in.
    const DriverCar& leading = Required(Game::Current().raceCars->GetLeadingPlayerCar());
    const bool placed = RaceSession::Current().IsRace() || leading.lapTiming->bestLap;
    // A smaller number is a better place: for a target of 10, a leading player car in 8th meets it
    // and one in 11th does not.
    SetProperty("met", placed && leading.GetPosition() <= rowPosition);
}

}  // namespace undercut
