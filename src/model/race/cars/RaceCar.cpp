/*
 * Advances a car by one sub-step and holds the limits that apply to it. Update runs the driving
 * state, Move (called by the subclass) steers, changes speed and position and finds the car on its
 * path, and PostUpdate then deals with contacts and height. Braking requests and limits collect in
 * shared fields until UpdateSpeedAndPosition uses and clears them. The parts made by
 * CreateComponents are used without null checks, so a subclass constructor must make them before
 * anything else touches the car.
 */
#include "model/race/cars/RaceCar.h"

#include <algorithm>
#include <cmath>

#include "base/Archive.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "base/Service.h"
#include "model/game/GameClock.h"
#include "model/race/cars/CarFootprint.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarPresenter.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/driving/CarDrivingState.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/limiters/CarSpeedLimiters.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/session/RaceSession.h"
#include "model/race/steering/CarRaceState.h"

namespace undercut {

namespace {

constexpr float kStationarySpeed = 3;          // m/s.
constexpr float kThrottleRampSeconds = 0.75f;  // From half to full acceleration.
constexpr float kFootprintRadius = 2 * RaceCar::kCarWidth;

bool IsNoticedContact(const FootprintOverlap& overlap) {
    const float depth = std::abs(overlap.penetration.x) + std::abs(overlap.penetration.y);
    return depth > 0.2f || (depth > 0.1f && RandomUtil::Value() > 0.8f);
}

}  // namespace

// Defined here because the header only forward-declares the parts, and a unique_ptr needs the
// complete type to destroy one.
RaceCar::RaceCar() = default;
RaceCar::~RaceCar() = default;

void RaceCar::CreateComponents() {
    sessionStateMachine = std::make_unique<CarSessionStateMachine>(*this);
    drivingStateMachine = std::make_unique<CarDrivingStateMachine>(*this);
    speedLimiters = std::make_unique<CarSpeedLimiters>(*this);
    raceState = std::make_unique<CarRaceState>(*this);
    pathTracker = std::make_unique<CarPathTracker>(*this);
    timeCosts = std::make_unique<CarTimeCosts>();
}

void RaceCar::CreateView() {
    if (auto* presenter = Service<RaceCarPresenter>::Find()) presenter->CreateView(*this);
}

// Removes only the marker. The car must still be alive, since the presenter is given a reference
// to it.
void RaceCar::Release() {
    if (auto* presenter = Service<RaceCarPresenter>::Find()) presenter->DestroyView(*this);
}

// Does not move the car: a subclass extends this and calls Move itself.
void RaceCar::Update() {
    drivingStateMachine->GetCurrent().Update();
    timeCosts->Update();
}

void RaceCar::Move() {
    if (moving) {
        raceState->Update();
    }
    // Steering can hand the car to a state that parks it.
    if (moving) {
        // The step uses up the requests made since the last one, so anything meant to slow the car
        // now must have been asked for earlier in the sub-step.
        UpdateSpeedAndPosition();
    } else {
        // Without this a parked car would keep reporting the speed it had when it was stopped.
        velocity = {};
        speed = 0;
    }
    pathTracker->UpdateProjection();
}

void RaceCar::UpdateSpeedAndPosition() {
    const float stepTime = GameClock::GetDeltaTime();
    const float target = speedLimiters->ComputeTargetSpeed();
    accelModeTime += stepTime;
    if (speed < target) {
        const float fullRate = GetAccelerationRate();
        // The rate climbs from half to full after each switch from slowing to accelerating. With a
        // full rate of 10 m/s², it is 7.5 at 0.375 s.
        const float rate = Math::Lerp(0.5f * fullRate, fullRate, accelModeTime / kThrottleRampSeconds);
        // Capped at the target, so a long step cannot overshoot it; braking below is capped the
        // same way.
        speed = std::min(speed + rate * stepTime, target);
        SetAccelerating(true);
    } else if (speed > target) {
        speed = std::max(speed - GetBrakingRate() * stepTime, target);
        SetAccelerating(false);
    }
    // The limit cuts the speed at once, whatever the braking rate: at 50 m/s with a limit of 40,
    // the car does 40 in this very step.
    speed = std::min(std::max(speed, 0.0f), speedLimit);

    velocity = transformState.GetForward() * speed;
    transformState.SetPosition(transformState.GetPosition() + velocity * stepTime);

    // Both rates must be read before the resets below, or they would lose this step's limit and
    // braking request.
    lastAccelerationRate = GetAccelerationRate();
    lastBrakingRate = GetBrakingRate();
    requestedBraking = 0;
    accelLimit = kNoLimit;
    speedLimit = kNoLimit;
}

// Only a real change restarts the ramp. A car holding exactly its target speed calls neither way
// and keeps its mode.
void RaceCar::SetAccelerating(bool flag) {
    if (flag == accelerating) return;
    accelerating = flag;
    accelModeTime = 0;
}

void RaceCar::PostUpdate() {
    CheckContacts();
    contactCooldown -= GameClock::GetDeltaTime();

    // Movement follows the heading, so the height is taken from the projection on the path while x
    // and z stay as driven.
    Vector3 position = transformState.GetPosition();
    position.y = pathTracker->GetCurrentFollower().projection.position.y;
    transformState.SetPosition(position);
}

// The first noticed contact ends the search and starts this car's cooldown. The other car's
// cooldown is separate, so it may report the same contact itself.
void RaceCar::CheckContacts() {
    if (contactCooldown > 0 || std::abs(pathTracker->GetLateralOffset()) >= 0.9f) return;
    for (const Ref<RaceCar>& other : pathTracker->traffic.GetCars()) {
        const FootprintOverlap overlap = CarFootprint::Overlap(GetFootprint(), other->GetFootprint());
        if (overlap.overlapping && IsNoticedContact(overlap)) {
            RaceSession::Current().raceControl.OnContact(*this, *other);
            contactCooldown = kContactCooldownSeconds;
            return;
        }
    }
}

void RaceCar::PlaceAt(const Vector3& worldPosition) {
    transformState.SetPosition(worldPosition);
    pathTracker->SelectPath(pathTracker->GetCurrentPathId());
    // Read after the path is selected again, so that the heading fits the new place and not the
    // old one.
    transformState.SetForward(pathTracker->GetCurrentFollower().projection.tangent);
}

float RaceCar::GetTopSpeed() const {
    return timeCosts->GetTopSpeed();
}

float RaceCar::GetAccelerationRate() const {
    return std::min(timeCosts->GetAcceleration(), accelLimit);
}

// A request can only raise the rate: with 20 from the time costs, a request for 15 leaves 20 and
// one for 30 gives 30.
float RaceCar::GetBrakingRate() const {
    return std::max(timeCosts->GetBraking(), requestedBraking);
}

void RaceCar::RequestBraking(float rate) {
    requestedBraking = std::max(rate, requestedBraking);
}

// Limits of 8 and then 5 leave 5, in either order. A negative limit counts as 0, which stops the
// car from gaining speed.
void RaceCar::LowerAccelLimit(float limit) {
    accelLimit = std::min(std::max(limit, 0.0f), accelLimit);
}

// Clamping at 0 here also keeps the final speed from going negative when the limit is applied.
void RaceCar::LowerSpeedLimit(float limit) {
    speedLimit = std::min(std::max(limit, 0.0f), speedLimit);
}

// A car creeping at 2.9 m/s still counts as stationary.
bool RaceCar::IsStationary() const {
    return speed < kStationarySpeed;
}

float RaceCar::GetWidthFraction() const {
    return pathTracker->GetWidthFraction(kCarWidth);
}

// Flat: x and z form the centre and the height plays no part, so contacts can be checked before
// PostUpdate corrects it.
CarFootprint RaceCar::GetFootprint() const {
    const Vector3& position = transformState.GetPosition();
    return {{position.x, position.z}, kFootprintRadius};
}

bool RaceCar::CanPass(const RaceCar&) const {
    return true;
}

void RaceCar::OnChallenged(DriverCar& attacker) {
    drivingStateMachine->GetCurrent().OnChallenged(attacker);
}

void RaceCar::OnSessionStateChanged(SessionState newState, SessionState) {
    drivingStateMachine->GetCurrent().OnSessionStateChanged(newState);
}

void RaceCar::OnPathSelected() {
    speedLimiters->OnPathSelected();
}

// The limiters have already handled the point when the driving state hears of it.
void RaceCar::OnPathPointReached(const TrackPathPoint& point) {
    speedLimiters->OnPathPointReached(point);
    drivingStateMachine->GetCurrent().OnPathPointReached(point);
}

// The parts are written through their pointers, so they must exist before loading too. The id may
// equal kMaxRaceCars because the safety car has that one.
void RaceCar::Serialise(Archive& archive) {
    archive.InRange("id", id, 0, kMaxRaceCars)("name", name).Finite("speed", speed).Finite("velocity", velocity);
    archive("active", active);
    archive("moving", moving)("inTraffic", inTraffic)("viewShown", viewShown);
    archive("sessionStateMachine", *sessionStateMachine)("drivingStateMachine", *drivingStateMachine);
    archive("speedLimiters", *speedLimiters)("raceState", *raceState)("pathTracker", *pathTracker);
    archive("timeCosts", *timeCosts)("transformState", transformState)("requestedBraking", requestedBraking);
    archive("accelerating", accelerating).Finite("accelModeTime", accelModeTime)("accelLimit", accelLimit);
    archive("speedLimit", speedLimit)("contactCooldown", contactCooldown);
    archive("lastAccelerationRate", lastAccelerationRate)("lastBrakingRate", lastBrakingRate);
}

}  // namespace undercut
