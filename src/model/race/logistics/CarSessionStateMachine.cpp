/*
 * Moves a car between its session states and tells listeners about it. Each state belongs to a
 * broader category, and signals follow from comparing the category and the pit area before and
 * after a change. A change runs in a fixed order: the old state's exit, the new id and category,
 * the signals, the new state's entry and last the safety car's own hook. Listeners thus see the
 * new id before the new state has set anything up.
 */
#include "model/race/logistics/CarSessionStateMachine.h"

#include <utility>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/logistics/CarSessionState.h"
#include "model/race/logistics/GarageStates.h"
#include "model/race/logistics/PitLaneStates.h"
#include "model/race/logistics/TrackStates.h"
#include "model/race/messages/RaceMessageBoard.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

// The order must match the values of CarSessionStateId, because states are looked up by index and
// ArmStart casts the grid's entry without a check.
CarSessionStateMachine::CarSessionStateMachine(RaceCar& owner)
    : car(owner), states{std::make_unique<CarSessionStateIdle>(owner),
                         std::make_unique<CarSessionStateMoving>(owner),
                         std::make_unique<CarSessionStatePit>(owner),
                         std::make_unique<CarSessionStateGrid>(owner),
                         std::make_unique<CarSessionStateInBox>(owner),
                         std::make_unique<CarSessionStateToBox>(owner),
                         std::make_unique<CarSessionStateFromBox>(owner),
                         std::make_unique<CarSessionStatePitLane>(owner),
                         std::make_unique<CarSessionStateOnTrack>(owner)} {}

CarSessionStateMachine::~CarSessionStateMachine() = default;

void CarSessionStateMachine::ChangeStateById(CarSessionStateId id) {
    // Asking for the current state again runs neither OnExit nor OnEnter, so its timers are not
    // reset.
    if (IsState(id)) {
        Log::WarningFormat("{} is in session state {} already", car->name, ToInt(id));
        return;
    }
    CarSessionState& next = GetStateById(id);
    // Both flags must be read before the id and category are overwritten below.
    const bool wasInPit = IsInPitCategory();
    const bool wasIdle = IsState(CarSessionStateId::Idle);
    // Runs while the old id and category still stand. The very first change has no state to leave.
    if (hasState) GetStateById(currentId).OnExit();

    hasState = true;
    currentId = id;
    // This is the category of the state just left, not the last different one: going from InBox to
    // FromBox stores Box, and going on to PitLane stores PitLane.
    previousCategory = std::exchange(category, Categorise(id));
    if (category != previousCategory) categoryChanged.Emit();
    // With no state the car counts as outside, so a first change into the garage is announced as
    // an entry. Moves within the pit area are not announced.
    if (IsInPitCategory() != wasInPit) AnnouncePitArea(!wasInPit);
    if (id == CarSessionStateId::Idle) idleEntered.Emit();
    if (wasIdle) idleLeft.Emit();

    next.OnEnter();
    if (SafetyCar* safetyCar = car->AsSafetyCar()) safetyCar->OnSessionStateEntered(id);
}

CarCategory CarSessionStateMachine::Categorise(CarSessionStateId id) {
    switch (id) {
        case CarSessionStateId::OnTrack: return CarCategory::Track;
        case CarSessionStateId::Grid: return CarCategory::Grid;
        case CarSessionStateId::Idle: return CarCategory::Garage;
        case CarSessionStateId::InBox: return CarCategory::Box;
        // Covers rolling into and out of the bay or box as well as the pit lane itself.
        default: return CarCategory::PitLane;
    }
}

void CarSessionStateMachine::AnnouncePitArea(bool entered) {
    (entered ? pitAreaEntered : pitAreaLeft).Emit();
    DriverCar* driverCar = car->AsDriverCar();
    // The signals go out for any car, but the message board hears of driver cars only.
    if (!driverCar) return;
    RaceMessageBoard& board = RaceSession::Current().messageBoard;
    if (entered) {
        board.OnCarEnteredPits(*driverCar);
    } else {
        board.OnCarLeftPits(*driverCar);
    }
}

void CarSessionStateMachine::ArmStart() {
    // Reaches the grid state whichever state is current.
    static_cast<CarSessionStateGrid&>(GetStateById(CarSessionStateId::Grid)).ArmStart();
}

void CarSessionStateMachine::Update() {
    if (hasState) GetStateById(currentId).Update();
}

CarSessionState& CarSessionStateMachine::GetStateById(CarSessionStateId id) const {
    return *At(states, id);
}

void CarSessionStateMachine::Serialise(Archive& archive) {
    // The id has to come first, since it selects the state that is serialised at the end. OnEnter
    // is not run here, so a state must restore what it needs from its own data.
    archive("hasState", hasState).Enum("current", currentId, CarSessionStateId::OnTrack);
    archive.Enum("category", category, CarCategory::PitLane)
        .Enum("previousCategory", previousCategory, CarCategory::PitLane);
    // Every state starts afresh on entry.
    archive("state", GetStateById(currentId));
}

}  // namespace undercut
