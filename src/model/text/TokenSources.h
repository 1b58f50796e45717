#pragma once

#include "model/text/TokenObject.h"

namespace undercut {

class Driver;
class DriverCar;
class RaceResultList;
struct RaceResultEntry;

/// Look-ups that token objects and token fields share. Each throws when there is no such thing.
namespace TokenSources {

Driver& GetStandingsDriver(const Championship& championship, int index);
Team& GetStandingsTeam(const Championship& championship, int index);
/// The race's classification once there is one, else qualifying's.
const RaceResultList& GetLatestResults();
const RaceResultEntry& GetLatestResult(const Driver& driver);
DriverCar& GetRaceCar(const Driver& driver);

}  // namespace TokenSources

}  // namespace undercut
