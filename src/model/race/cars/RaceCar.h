#pragma once

#include <limits>
#include <memory>
#include <string>

#include "base/Vector.h"
#include "model/ModelObject.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/CarTransformState.h"
#include "model/race/session/SessionTypes.h"

namespace undercut {

class CarDrivingStateMachine;
class CarPathTracker;
class CarRaceState;
class CarSessionStateMachine;
class CarSpeedLimiters;
class CarTimeCosts;
class DriverCar;
class SafetyCar;
struct CarFootprint;
struct TrackCorner;
struct TrackPathPoint;
struct TrackStraight;

/// Any car on the track: it follows its target speed along its heading and owns the parts that choose both.
class RaceCar : public ModelObject {
public:
    static constexpr float kSlowSpeed = 8.9408f;  // 20 mph in m/s.
    static constexpr float kCarWidth = 2.2f;      // Metres.
    static constexpr float kCarSpacing = 6.0f;    // Metres; cars nearer than this along the road are alongside.

    static constexpr float kContactCooldownSeconds = 5;  // A car reports at most one contact in this time.

    ~RaceCar() override;

    /// Null unless the car is of that kind.
    virtual DriverCar* AsDriverCar() { return nullptr; }
    virtual SafetyCar* AsSafetyCar() { return nullptr; }
    const DriverCar* AsDriverCar() const { return const_cast<RaceCar*>(this)->AsDriverCar(); }

    // Life cycle.
    /// Gives a car from a saved game its marker back.
    void OnLoaded() { CreateView(); }
    void Release();
    void ShowView() { viewShown = true; }
    void HideView() { viewShown = false; }

    // Stepping.
    /// Once per drawn frame, also while paused.
    virtual void OnFrame() {}
    /// Once per simulation sub-step.
    virtual void Update();
    /// After every car has moved: looks for contacts and sets the car down on the road.
    void PostUpdate();
    void PlaceAt(const Vector3& worldPosition);

    // Performance, in metres and seconds.
    float GetTopSpeed() const;
    float GetAccelerationRate() const;
    virtual float GetBrakingRate() const;
    /// The rates as they stood at the end of the last speed update, with that step's requests applied.
    float GetLastAccelerationRate() const { return lastAccelerationRate; }
    float GetLastBrakingRate() const { return lastBrakingRate; }

    // Requests for the current sub-step. The strictest of each kind wins.
    void RequestBraking(float rate);
    void LowerAccelLimit(float limit);
    void LowerSpeedLimit(float limit);

    // Traffic.
    bool IsStationary() const;
    /// The car's width as a share of the width of its path.
    float GetWidthFraction() const;
    CarFootprint GetFootprint() const;
    virtual bool CanPass(const RaceCar& other) const;
    virtual void SetInTraffic(bool flag) { inTraffic = flag; }
    /// The car behind tried to pass and failed.
    void OnChallenged(DriverCar& attacker);

    // Events.
    virtual void OnSessionStateChanged(SessionState newState, SessionState oldState);
    void OnPathSelected();
    virtual void OnPathPointReached(const TrackPathPoint& point);
    virtual void OnStraightEntered(const TrackStraight&) {}
    virtual void OnCornerEntered(const TrackCorner&) {}
    virtual void OnTimingLineCrossed() {}

    void Serialise(Archive& archive) override;

    int id = 0;  // Index in the registry; the safety car comes after the drivers' cars.
    std::string name;
    float speed = 0;  // m/s, never negative.
    Vector3 velocity;
    bool active = true;     // Only active cars are stepped.
    bool moving = true;     // Cleared to hold the car still.
    bool inTraffic = true;  // Cleared while other cars need not queue behind it.
    bool viewShown = true;

    std::unique_ptr<CarSessionStateMachine> sessionStateMachine;
    std::unique_ptr<CarDrivingStateMachine> drivingStateMachine;
    std::unique_ptr<CarSpeedLimiters> speedLimiters;
    std::unique_ptr<CarRaceState> raceState;
    std::unique_ptr<CarPathTracker> pathTracker;
    std::unique_ptr<CarTimeCosts> timeCosts;
    CarTransformState transformState;

protected:
    RaceCar();

    /// For the subclasses' constructors, since the parts differ by the kind of car.
    void CreateComponents();
    void CreateView();
    /// Steers and advances a moving car, then finds it on its path again.
    void Move();

    float requestedBraking = 0;

private:
    static constexpr float kNoLimit = std::numeric_limits<float>::max();

    void UpdateSpeedAndPosition();
    void SetAccelerating(bool flag);
    void CheckContacts();

    bool accelerating = false;
    float accelModeTime = 0;  // Seconds since `accelerating` changed.
    float accelLimit = kNoLimit;
    float speedLimit = kNoLimit;
    float contactCooldown = 0;  // Seconds until the car may report another contact.
    float lastAccelerationRate = 0;
    float lastBrakingRate = 0;
};

}  // namespace undercut
