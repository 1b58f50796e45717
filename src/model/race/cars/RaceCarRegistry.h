#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/race/cars/CarStates.h"

namespace undercut {

class Championship;
class Driver;
class DriverCar;
class Person;
class SafetyCar;

/// Owns and steps the cars of the session being run.
class RaceCarRegistry : public ModelObject {
public:
    static constexpr int kMaxCars = kMaxRaceCars;
    static constexpr int kCarsPerTeam = 2;

    RaceCarRegistry();
    ~RaceCarRegistry() override;

    // Life cycle.
    /// Replaces the cars by two for each team, in the order of the standings, and the safety car.
    void CreateCars(Championship& championship);
    void Clear();
    void Destroy() { Clear(); }
    void OnLoaded();

    // Stepping.
    /// One sub-step. Every car moves before any looks for contacts.
    void StepCars();
    /// Once per drawn frame, before the frame's sub-steps.
    void NotifyFrame();
    void StartSessionTimeCosts();

    // Look-ups; all answer null when there is no such car.
    int GetCount() const { return static_cast<int>(cars.size()); }
    const std::vector<std::unique_ptr<DriverCar>>& GetCars() const { return cars; }
    DriverCar* GetCar(int index) const;
    DriverCar* GetPlayerCar(int seat) const;
    /// The better placed of the player's two cars.
    DriverCar* GetLeadingPlayerCar() const;
    SafetyCar* GetSafetyCar() const { return safetyCar.get(); }
    DriverCar* FindCarOfDriver(const Person& driver) const;
    DriverCar* FindTeammateCar(const DriverCar& car) const;

    void Serialise(Archive& archive) override;

private:
    void AddDriverCar(int seat, Driver& driver);
    template <class Action>
    void ForEachActiveCar(Action action);

    std::vector<std::unique_ptr<DriverCar>> cars;  // A car's id is its index.
    std::unique_ptr<SafetyCar> safetyCar;
    std::array<Ref<DriverCar>, kCarsPerTeam> playerCars;  // By seat.
};

}  // namespace undercut
