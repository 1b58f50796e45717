#pragma once

#include <array>
#include <memory>

#include "base/Signal.h"
#include "model/race/cars/CarStates.h"

namespace undercut {

class Archive;
class CarDrivingState;
class RaceCar;

/// How a car drives at the moment: racing, attacking, yielding, crashing, following the safety car and so on.
class CarDrivingStateMachine {
public:
    /// Builds the states that this kind of car uses; none is current until the first switch.
    explicit CarDrivingStateMachine(RaceCar& owner);
    ~CarDrivingStateMachine();

    /// Does nothing when that state is current already. Nothing brings a crashed or stopped car back.
    void SwitchTo(DrivingStateId id);

    DrivingStateId GetCurrentId() const { return currentId; }
    DrivingStateId GetPreviousId() const { return previousId; }
    bool IsState(DrivingStateId id) const { return currentId == id; }
    CarDrivingState& GetCurrent() const { return GetStateById(currentId); }
    /// Throws for a state that this kind of car does not use.
    CarDrivingState& GetStateById(DrivingStateId id) const;
    template <class State>
    State& GetState() const {
        return static_cast<State&>(GetStateById(State::kId));
    }

    /// Damaged, crashing or stopped: the car is out of the race.
    bool IsInRetirementStates() const { return IsInDamagedState() || IsCrashedOrStopped(); }
    bool IsInDamagedState() const { return IsState(DrivingStateId::Damaged); }
    bool IsCrashedOrStopped() const { return IsState(DrivingStateId::Crash) || IsState(DrivingStateId::Stopped); }
    /// Neutralised and part of the queue behind the safety car.
    bool IsQueuedBehindSafetyCar() const;
    bool CanOvertake() const;

    void Serialise(Archive& archive);

    Signal<> stateChanged;
    bool overtakingAllowed = true;  // Cleared behind the safety car.
    bool holdsPosition = true;      // Cleared while the car lets others by.

private:
    static constexpr int kStateCount = 18;

    template <class... States, class Owner>
    void AddStates(Owner& owner);

    std::array<std::unique_ptr<CarDrivingState>, kStateCount> states;  // By id.
    DrivingStateId currentId = DrivingStateId::Passive;
    DrivingStateId previousId = DrivingStateId::Passive;
};

}  // namespace undercut
