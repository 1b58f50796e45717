#pragma once

#include <optional>

#include "model/race/tyres/TyreTypes.h"
#include "support/game/GameDriver.h"

namespace undercut {

class DriverCar;

/// The presses with which a player commands a car on the pit wall. Each starts from the screen that leads there (the
/// track, or the garage before the race) and ends back on it. Without a tyre, the one on offer is taken.
namespace PitWallActions {

DriverCar& GetCar(int seat);
/// The car of that seat with every instruction unlocked, on the ordinary attack and high mode that the grid and the
/// qualifying lap give every car, also one whose unlocked forms have taken their places.
DriverCar& GetUnlockedCarOnOrdinaryModes(int seat);

/// Opens the pit wall for a car, unless it is open already.
void Open(GameDriver& game, int seat);
void ChooseTyres(GameDriver& game, TyreOption tyre);
/// Presses continue through the tabs, which gives the screen's order.
void Confirm(GameDriver& game);

/// Qualifying: one flying lap for a car that is in its garage.
void SendOut(GameDriver& game, int seat, std::optional<TyreOption> tyre = {});
/// Before the race.
void ChooseStartTyres(GameDriver& game, int seat, TyreOption tyre);
/// From the garage, to the moment the lights go out.
void StartRace(GameDriver& game);
/// The race: a stop at the next chance, with the fuel that the screen proposes.
void CallStop(GameDriver& game, int seat, std::optional<TyreOption> tyre = {}, bool repair = false);

}  // namespace PitWallActions

}  // namespace undercut
