/*
 * Keeps three kinds of marker over the cars on track current, each built on CarOverlayMarker. The
 * caller hands over a car through SetCar or ShowFor, and the marker keeps it in car. CarInfoMarker
 * then redraws itself on a timer, SafetyCarMarker polls its car on each Update, and
 * CarMessageMarker writes its text just when ShowFor is called.
 */
#include "client/screens/race/overlay/OverlayMarkers.h"

#include <algorithm>

#include "base/Time.h"
#include "client/screens/race/order/CarStatusPanel.h"
#include "client/ui/ScreenKit.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceControlRecordList.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

namespace {

struct CarMessageEntry {
    DrivingStateId state;
    const char* textKey;
    Color colour;
};

constexpr CarMessageEntry kPenaltyMessage{DrivingStateId::Racing, "Race.Marker.Penalty", UiPalette::Condition5};
constexpr CarMessageEntry kCarMessages[] = {
    {DrivingStateId::Crash, "Race.Marker.Crash", UiPalette::Condition5},
    {DrivingStateId::Damaged, "Race.Marker.Failure", UiPalette::Condition5},
    {DrivingStateId::Spin, "Race.Marker.Spin", UiPalette::Condition3},
    {DrivingStateId::RunWide, "Race.Marker.RunWide", UiPalette::Condition3},
    {DrivingStateId::Battle, "Race.Marker.Slow", UiPalette::Condition3},
    {DrivingStateId::BlueFlag, "Race.Marker.BlueFlag", Color::FromRgb(0x2468c8)},
};

// A penalty being served wins over whatever the car is doing, so a car that spins while serving
// one still reads as penalised. Otherwise the first entry whose state equals the car's current one
// is taken. A state missing from kCarMessages gives null, which ShowFor treats as nothing to show.
const CarMessageEntry* FindCarMessage(const DriverCar& car) {
    if (car.raceControlRecords->GetNoticeState() == RaceControlRecordList::State::ServingPenalty)
        return &kPenaltyMessage;
    const auto* entry =
        std::ranges::find(kCarMessages, car.drivingStateMachine->GetCurrentId(), &CarMessageEntry::state);
    return entry == std::end(kCarMessages) ? nullptr : entry;
}

}  // namespace

REGISTER_BEHAVIOUR(CarInfoMarker);
REGISTER_BEHAVIOUR(SafetyCarMarker);
REGISTER_BEHAVIOUR(CarMessageMarker);

void CarInfoMarker::Wire(Fields& fields) {
    CarOverlayMarker::Wire(fields);
    WIRE(fields, statusPanel);
}

void CarInfoMarker::SetCar(DriverCar* newCar) {
    car = newCar;
    Refresh();
}

void CarInfoMarker::Update() {
    if (nextRefreshTime < Time::Elapsed()) Refresh();
}

bool CarInfoMarker::IsWanted() const {
    return !car->drivingStateMachine->IsInRetirementStates();
}

// Without a car this returns before nextRefreshTime moves, so Update keeps trying until SetCar
// supplies one. SetCar also refreshes at once rather than waiting out the second.
void CarInfoMarker::Refresh() {
    constexpr float kRefreshSeconds = 1;
    if (!car) return;
    const DriverCar& driverCar = *car->AsDriverCar();
    // Positions count from 1 and the panel is given an index from 0, so the leader passes 0.
    statusPanel->SetCar(driverCar.GetPosition() - 1, driverCar);
    nextRefreshTime = Time::Elapsed() + kRefreshSeconds;
}

void SafetyCarMarker::Wire(Fields& fields) {
    CarOverlayMarker::Wire(fields);
    WIRE(fields, signalObject);
}

void SafetyCarMarker::SetCar(SafetyCar* newCar) {
    car = newCar;
}

void SafetyCarMarker::Update() {
    if (car) signalObject->SetActive(!car->AsSafetyCar()->IsPullingIn());
}

bool SafetyCarMarker::IsWanted() const {
    return RaceSession::Current().state == SessionState::SafetyCar;
}

void CarMessageMarker::Wire(Fields& fields) {
    CarOverlayMarker::Wire(fields);
    WIRE(fields, messageText);
}

void CarMessageMarker::ShowFor(DriverCar* newCar) {
    const CarMessageEntry* entry = newCar && !newCar->IsPlayerCar() ? FindCarMessage(*newCar) : nullptr;
    // Clearing car on the null path drops a car kept from an earlier call, while the old text and
    // tone stay as they were.
    car = entry ? newCar : nullptr;
    if (!entry) return;
    LocalisedText::SetText(entry->textKey, messageText);
    SetProperty("tone", entry->colour);
}

}  // namespace undercut
