#pragma once

#include <array>
#include <memory>

#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/car/CarPartType.h"

namespace undercut {

class Car;
class CarPart;
class Person;
class Team;

/// A team's two cars, one for each seat.
class TeamCars : public ModelObject {
public:
    static constexpr int kCarCount = 2;

    TeamCars();
    ~TeamCars() override;

    void CreateCars(Team& owner);
    /// Gives both cars the tuning's neutral tyre and fuel ratings.
    void ApplyTuningRatings();

    Car& GetCar(int index) const;
    /// Throws for anyone who has no seat in the team.
    Car& GetCarOfDriver(const Person& driver) const;
    /// Car 0 on a tie.
    Car& GetBetterCar() const;
    /// Car 1's on a tie.
    CarPart& GetBetterPart(CarPartType type) const;
    void SwapPart(CarPartType type);

    void Serialise(Archive& archive) override;

    Ref<Team> team;

private:
    std::array<std::unique_ptr<Car>, kCarCount> cars;
};

}  // namespace undercut
