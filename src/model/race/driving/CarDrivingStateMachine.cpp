/*
 * Owns one object for each driving state that a car can be in and moves the car between them. A
 * switch runs the old state's exit hook, records both ids, runs the new state's entry hook and
 * then signals the change. States live in an array indexed by id, where the slots of states
 * foreign to this kind of car stay null.
 */
#include "model/race/driving/CarDrivingStateMachine.h"

#include <string>
#include <utility>

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingState.h"
#include "model/race/driving/LapPhaseStates.h"
#include "model/race/driving/MistakeStates.h"
#include "model/race/driving/NeutralisationStates.h"
#include "model/race/driving/RacingStates.h"
#include "model/race/driving/RetirementStates.h"
#include "model/race/driving/YieldingStates.h"
#include "model/race/session/RaceSession.h"

namespace undercut {

template <class... States, class Owner>
void CarDrivingStateMachine::AddStates(Owner& owner) {
    ((At(states, States::kId) = std::make_unique<States>(owner)), ...);
}

CarDrivingStateMachine::CarDrivingStateMachine(RaceCar& owner) {
    AddStates<CarDrivingStatePassive>(owner);
    if (DriverCar* car = owner.AsDriverCar()) {
        AddStates<CarDrivingStateRacing, CarDrivingStateAttack, CarDrivingStateDefend, CarDrivingStateSlowCar>(*car);
        AddStates<CarDrivingStateBlueFlag, CarDrivingStateLetTeammatePass>(*car);
        AddStates<CarDrivingStateUntimedLap, CarDrivingStateGridStart, CarDrivingStateNeutralised>(*car);
        AddStates<CarDrivingStateRunWide, CarDrivingStateSpin, CarDrivingStateBattle>(*car);
        AddStates<CarDrivingStateDamaged, CarDrivingStateCrash, CarDrivingStateStopped>(*car);
    } else {
        AddStates<CarDrivingStateSafetyCarOut, CarDrivingStateSafetyCarParked>(owner);
    }
}

// Defined here because deleting the states needs the full `CarDrivingState` type, which the header
// only declares.
CarDrivingStateMachine::~CarDrivingStateMachine() = default;

void CarDrivingStateMachine::SwitchTo(DrivingStateId id) {
    // From Crash the one way on is to Stopped, and from Stopped there is none.
    if (id == currentId || (IsCrashedOrStopped() && id != DrivingStateId::Stopped)) return;
    // Looked up before anything changes, so an id without a state throws while the current state
    // is still intact.
    CarDrivingState& next = GetStateById(id);
    GetCurrent().OnExit();
    previousId = std::exchange(currentId, id);
    next.OnEnter();
    stateChanged.Emit();
}

CarDrivingState& CarDrivingStateMachine::GetStateById(DrivingStateId id) const {
    return Required(At(states, id));
}

bool CarDrivingStateMachine::IsQueuedBehindSafetyCar() const {
    // The id is tested first because `GetState` throws for a car without this state, and because
    // the queued flag outlives the state.
    return IsState(DrivingStateId::Neutralised) && GetState<CarDrivingStateNeutralised>().IsQueued();
}

bool CarDrivingStateMachine::CanOvertake() const {
    return overtakingAllowed || !RaceSession::Current().IsRace();
}

void CarDrivingStateMachine::Serialise(Archive& archive) {
    archive.Enum("current", currentId, DrivingStateId::Battle).Enum("previous", previousId, DrivingStateId::Battle);
    // Checked before the states are read, since `GetCurrent` would throw later on an empty slot.
    archive.Require(At(states, currentId) && At(states, previousId), "a car is in a state that its kind has not got");
    archive("overtakingAllowed", overtakingAllowed)("holdsPosition", holdsPosition);
    for (int id = 0; id < kStateCount; ++id) {
        if (states[id]) archive("state" + std::to_string(id), *states[id]);
    }
}

}  // namespace undercut
