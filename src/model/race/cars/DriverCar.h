#pragma once

#include <memory>
#include <optional>

#include "base/Ref.h"
#include "model/race/cars/RaceCar.h"
#include "model/season/calendar/RaceResultList.h"

namespace undercut {

class Car;
class CarIncidentLimits;
class CarLapTiming;
class CarPitState;
class CarRunState;
class CarStintLog;
class Driver;
class RaceControlRecordList;
class Team;

/// A team's car with its driver in it, for one session.
class DriverCar : public RaceCar {
public:
    /// For loading.
    DriverCar();
    DriverCar(int carId, int teamSeat, Driver& carDriver, Car& car);
    ~DriverCar() override;

    DriverCar* AsDriverCar() override { return this; }

    Team& GetTeam() const;
    bool IsPlayerCar() const;
    bool IsTeammateOf(const DriverCar& other) const;

    // Running position, 1 being the leader.
    /// Also announces a change of place once it has held for a few seconds.
    void SetPosition(int position);
    int GetPosition() const { return runningPosition; }
    /// The place against which gains and losses are shown; it moves at most once a minute.
    int GetReferencePosition() const { return referencePosition; }
    int GetPositionsGained() const { return announcedPosition - runningPosition; }
    bool HasGainedPlaces() const { return runningPosition < referencePosition; }
    void UpdateLapsDown();

    void OnFrame() override;
    void Update() override;
    float GetBrakingRate() const override;
    bool CanPass(const RaceCar& other) const override;
    void SetInTraffic(bool flag) override;
    void OnSessionStateChanged(SessionState newState, SessionState oldState) override;
    void OnPathPointReached(const TrackPathPoint& point) override;
    void OnStraightEntered(const TrackStraight& straight) override;
    void OnCornerEntered(const TrackCorner& corner) override;
    void Serialise(Archive& archive) override;

    std::shared_ptr<Driver> driver;
    Ref<Car> teamCar;
    int seat = 0;  // 0 or 1 within the team.
    int gridSlot = 0;
    int lapsDown = 0;          // Whole laps behind the leader of a race.
    float speedTrapSpeed = 0;  // m/s at the last pass.
    /// A result made before the session, recorded in place of what the car did.
    std::optional<RaceResultEntry> premadeResult;

    // Neighbours in the running order.
    Ref<DriverCar> leaderCar;
    Ref<DriverCar> carAhead;
    Ref<DriverCar> carBehind;

    std::unique_ptr<CarLapTiming> lapTiming;
    std::unique_ptr<CarRunState> runState;
    std::unique_ptr<CarStintLog> stintLog;
    std::unique_ptr<CarIncidentLimits> incidentLimits;
    std::unique_ptr<CarPitState> pitState;
    std::unique_ptr<RaceControlRecordList> raceControlRecords;

private:
    void AnnouncePositionChange(int position);

    int runningPosition = 0;
    int referencePosition = 0;
    int announcedPosition = 0;
    float referenceCooldown = 0;  // Seconds until `referencePosition` may move again.
    float announceTimer = 0;      // Real seconds that the position must still hold.
    bool announcePending = false;
};

}  // namespace undercut
