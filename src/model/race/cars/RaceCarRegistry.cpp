/*
 * Builds the grid for a session, steps it and answers look-ups on it. CreateCars clears the old
 * cars and adds new ones through AddDriverCar, which gives each car its index as id. Stepping and
 * notifications go through ForEachActiveCar, with the drivers' cars in id order and the safety car
 * last. The player's cars are also held by seat, as references into the same list, so Clear has to
 * drop them along with the cars.
 */
#include "model/race/cars/RaceCarRegistry.h"

#include <algorithm>
#include <stdexcept>

#include "base/Archive.h"
#include "model/car/Car.h"
#include "model/car/TeamCars.h"
#include "model/people/Person.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/SafetyCar.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/session/RaceSession.h"
#include "model/season/calendar/RaceWeekend.h"
#include "model/season/calendar/WeekendSession.h"
#include "model/season/championship/Championship.h"

namespace undercut {

UNDERCUT_SAVED_TYPE(RaceCarRegistry);

RaceCarRegistry::RaceCarRegistry() = default;
RaceCarRegistry::~RaceCarRegistry() = default;

void RaceCarRegistry::CreateCars(Championship& championship) {
    Clear();
    RaceSession& session = RaceSession::Current();
    session.raceControl.ResetStatRanges();
    session.raceControl.ComputeDriverStatRanges(championship);

    for (const Team* team : championship.standings.GetTeamsInOrder()) {
        // Ids follow the standings: the third team's cars get 4 and 5, provided each team before
        // it added two.
        for (int seat = 0; seat < kCarsPerTeam; ++seat) AddDriverCar(seat, team->GetSeatedDriver(seat));
    }
    // The id is fixed at kMaxCars, however short the grid, so it never meets a driver's car, whose
    // highest id is kMaxCars - 1.
    if (!session.weekend->GetCurrentSession().noSafetyCar) safetyCar = std::make_unique<SafetyCar>(kMaxCars);
}

void RaceCarRegistry::AddDriverCar(int seat, Driver& driver) {
    if (GetCount() == kMaxCars) throw std::out_of_range("The grid is full");
    Car& teamCar = Required(driver.GetTeam()).cars->GetCar(seat);
    // The count before the insertion is the new car's index, and so its id.
    cars.push_back(std::make_unique<DriverCar>(GetCount(), seat, driver, teamCar));
    if (driver.IsInPlayerTeam()) playerCars.at(seat) = cars.back().get();
}

// Markers go first, while the cars they belong to still exist, and the player's references are
// emptied before their targets are destroyed.
void RaceCarRegistry::Clear() {
    for (const auto& car : cars) car->Release();
    if (safetyCar) safetyCar->Release();
    playerCars = {};
    cars.clear();
    safetyCar.reset();
}

void RaceCarRegistry::OnLoaded() {
    for (const auto& car : cars) car->OnLoaded();
    if (safetyCar) safetyCar->OnLoaded();
}

// The action must not add or remove cars, as that would invalidate the loop over the vector.
template <class Action>
void RaceCarRegistry::ForEachActiveCar(Action action) {
    for (const auto& car : cars) {
        if (car->active) action(*car);
    }
    if (safetyCar) action(*safetyCar);
}

// In a single pass, an early car would be tested against others that had not moved yet. The active
// flag is read again in the second pass, so a driver's car switched off during its Update gets no
// PostUpdate.
void RaceCarRegistry::StepCars() {
    ForEachActiveCar([](RaceCar& car) { car.Update(); });
    ForEachActiveCar([](RaceCar& car) { car.PostUpdate(); });
}

void RaceCarRegistry::NotifyFrame() {
    ForEachActiveCar([](RaceCar& car) { car.OnFrame(); });
}

void RaceCarRegistry::StartSessionTimeCosts() {
    ForEachActiveCar([](RaceCar& car) { car.timeCosts->OnSessionStart(); });
}

// The safety car's id is outside the list and gives null as well.
DriverCar* RaceCarRegistry::GetCar(int index) const {
    return index >= 0 && index < GetCount() ? cars[index].get() : nullptr;
}

// Null when the seat has no car, as after Clear; a seat other than 0 or 1 throws.
DriverCar* RaceCarRegistry::GetPlayerCar(int seat) const {
    return playerCars.at(seat).Get();
}

DriverCar* RaceCarRegistry::GetLeadingPlayerCar() const {
    DriverCar* first = GetPlayerCar(0);
    DriverCar* second = GetPlayerCar(1);
    // Seat 1 must be strictly ahead to be chosen: places 7 and 4 give the second car, while equal
    // places give the first.
    return first && second && second->GetPosition() < first->GetPosition() ? second : first;
}

// Compares addresses, so it needs the driver object itself and not an equal copy.
DriverCar* RaceCarRegistry::FindCarOfDriver(const Person& driver) const {
    const auto found = std::ranges::find_if(cars, [&](const auto& car) { return car->driver.get() == &driver; });
    return found == cars.end() ? nullptr : found->get();
}

DriverCar* RaceCarRegistry::FindTeammateCar(const DriverCar& car) const {
    const auto found = std::ranges::find_if(cars, [&](const auto& other) { return other->IsTeammateOf(car); });
    return found == cars.end() ? nullptr : found->get();
}

void RaceCarRegistry::Serialise(Archive& archive) {
    archive("cars", cars)("safetyCar", safetyCar)("playerCars", playerCars);
}

}  // namespace undercut
