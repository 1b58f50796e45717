#pragma once

#include <array>
#include <memory>

#include "base/Ref.h"
#include "base/Signal.h"
#include "model/race/cars/CarStates.h"

namespace undercut {

class Archive;
class CarSessionState;
class RaceCar;

/// Where a car is in the logistics of a session: garage, grid, track, pit lane or pit box.
class CarSessionStateMachine {
public:
    /// No state is current until the session sends the car to its garage or to the grid.
    explicit CarSessionStateMachine(RaceCar& owner);
    ~CarSessionStateMachine();

    void ChangeStateById(CarSessionStateId id);
    /// Releases a car that stands on the grid, after its driver's reaction time.
    void ArmStart();
    void Update();

    bool HasState() const { return hasState; }
    bool IsState(CarSessionStateId id) const { return hasState && currentId == id; }
    CarSessionStateId GetCurrentId() const { return currentId; }
    /// Fixed when a state is entered.
    CarCategory GetCategory() const { return category; }
    CarCategory GetPreviousCategory() const { return previousCategory; }
    /// In the garage, the pit box or the pit lane.
    bool IsInPitCategory() const { return hasState && category >= CarCategory::Garage; }
    /// Driving down the pit lane or standing in its box, where its gaps say nothing about its race.
    bool IsInPitLaneOrBox() const {
        return hasState && (category == CarCategory::PitLane || category == CarCategory::Box);
    }

    void Serialise(Archive& archive);

    Signal<> categoryChanged;
    Signal<> pitAreaEntered;
    Signal<> pitAreaLeft;
    Signal<> idleEntered;
    Signal<> idleLeft;

private:
    static constexpr int kStateCount = 9;

    CarSessionState& GetStateById(CarSessionStateId id) const;
    static CarCategory Categorise(CarSessionStateId id);
    void AnnouncePitArea(bool entered);

    Ref<RaceCar> car;
    std::array<std::unique_ptr<CarSessionState>, kStateCount> states;  // By id.
    bool hasState = false;
    CarSessionStateId currentId = CarSessionStateId::OnTrack;
    CarCategory category = CarCategory::Box;
    CarCategory previousCategory = CarCategory::Box;
};

}  // namespace undercut
