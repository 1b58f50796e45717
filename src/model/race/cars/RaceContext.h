#pragma once

namespace undercut {

class DriverCar;
class RaceCarRegistry;
enum class RaceMessageKind;

// What every part of a car needs of the running game.

RaceCarRegistry& CurrentRaceCars();
void PostRaceMessage(RaceMessageKind kind, const DriverCar& car, const DriverCar* otherCar = nullptr);

}  // namespace undercut
