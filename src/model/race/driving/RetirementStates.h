#pragma once

#include "model/race/driving/CarDrivingState.h"

namespace undercut {

/// A car that is out of the race, which no flag brings back.
class RetirementDrivingState : public DriverDrivingState {
public:
    using DriverDrivingState::DriverDrivingState;

    void OnSessionStateChanged(SessionState) override {}
};

/// Broken: it creeps back to its garage and lets everyone by.
class CarDrivingStateDamaged : public RetirementDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Damaged;

    using RetirementDrivingState::RetirementDrivingState;

    void OnEnter() override;
};

/// Spins off along an exit path and reports the incident.
class CarDrivingStateCrash : public RetirementDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Crash;

    using RetirementDrivingState::RetirementDrivingState;

    void OnEnter() override;
    void Update() override;
    void OnPathPointReached(const TrackPathPoint& point) override;
    void OnExitPathEnd();
    void Serialise(Archive& archive) override;

    bool IsIncidentReported() const { return incidentReported; }
    /// Degrees that the car has turned so far.
    float GetSpinAngle() const { return spinAngle; }

private:
    void Slide();
    void ReportIncident();

    float spinAngle = 0;
    float targetAngle = 0;
    float brakingBase = 0;  // m/s², sliding nose or tail first.
    bool incidentReported = false;
};

/// Out for good, and back in its garage.
class CarDrivingStateStopped : public RetirementDrivingState {
public:
    static constexpr DrivingStateId kId = DrivingStateId::Stopped;

    using RetirementDrivingState::RetirementDrivingState;

    void OnEnter() override;
};

}  // namespace undercut
