/*
 * Owns the two cars of a team and compares or exchanges their parts. The car places are empty
 * until CreateCars or a load fills them, and the other methods count on that having happened.
 */
#include "model/car/TeamCars.h"

#include "base/Archive.h"
#include "base/Lists.h"
#include "model/car/Car.h"
#include "model/car/CarPart.h"
#include "model/people/team/Team.h"
#include "model/race/tuning/DesignData.h"

namespace undercut {

// Defined here because unique_ptr needs the complete Car to destroy it, and the header only
// declares the class.
TeamCars::TeamCars() = default;
TeamCars::~TeamCars() = default;

void TeamCars::CreateCars(Team& owner) {
    team = owner;
    for (int index = 0; index < kCarCount; ++index) {
        // Calling this again destroys the earlier cars, so references from GetCar do not outlive
        // it.
        At(cars, index) = std::make_unique<Car>();
        GetCar(index).Initialise(*this, index);
    }
}

void TeamCars::ApplyTuningRatings() {
    const CarChassisSettings& chassis = DesignData::GetForGameLength().CarChassis;
    for (const auto& car : cars) {
        car->SetSecondScaledValue(chassis.NeutralFuelRatingInChampionship);
        car->SetFirstScaledValue(chassis.NeutralTyreRatingInChampionship);
    }
}

Car& TeamCars::GetCar(int index) const {
    return Required(At(cars, index));
}

Car& TeamCars::GetCarOfDriver(const Person& driver) const {
    return GetCar(team->IndexOfDriver(driver));
}

Car& TeamCars::GetBetterCar() const {
    return GetCar(GetCar(0).GetLevelSum() < GetCar(1).GetLevelSum() ? 1 : 0);
}

CarPart& TeamCars::GetBetterPart(CarPartType type) const {
    CarPart& first = GetCar(0).GetPart(type);
    CarPart& second = GetCar(1).GetPart(type);
    return second.level >= first.level ? second : first;
}

void TeamCars::SwapPart(CarPartType type) {
    // Car 0's part is held here so that it is still at hand once FitPart has put the other in its
    // place.
    const auto first = GetCar(0).SharePart(type);
    GetCar(0).FitPart(GetCar(1).SharePart(type));
    GetCar(1).FitPart(first);
}

void TeamCars::Serialise(Archive& archive) {
    archive("team", team)("cars", cars);
    archive.Require(!Contains(cars, nullptr), "a team lacks a car");
}
UNDERCUT_SAVED_TYPE(TeamCars);

}  // namespace undercut
