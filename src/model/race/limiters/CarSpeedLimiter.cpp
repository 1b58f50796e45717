/*
 * Ties a limiter to the car whose speed it restricts.
 */
#include "model/race/limiters/CarSpeedLimiter.h"

#include "model/race/cars/RaceCar.h"

namespace undercut {

CarSpeedLimiter::CarSpeedLimiter(RaceCar& car) : owner(car) {}

}  // namespace undercut
