#pragma once

#include "model/race/cars/CarStates.h"
#include "model/race/steering/CarRaceStatePart.h"

namespace undercut {

/// A weak wish for the racing line, or for one step a stronger one for a requested place.
class CentreNudgePart : public CarRaceStatePart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::CentreNudge;

    using CarRaceStatePart::CarRaceStatePart;
    void Request(float position);
    void Contribute(LateralProfile& desire, LateralProfile& obstruction) override;

private:
    float requestedPosition = 0;
    bool pending = false;
};

/// Steers round the cars that are alongside or in the way.
class TrafficAvoidancePart : public CarRaceStatePart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::TrafficAvoidance;

    using CarRaceStatePart::CarRaceStatePart;
    void Contribute(LateralProfile& desire, LateralProfile& obstruction) override;

private:
    bool IsRelevant(const RaceCar& other) const;
};

/// Holds one place across the road.
class FixedTargetPart : public CarRaceStatePart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::FixedTarget;

    using CarRaceStatePart::CarRaceStatePart;
    void SetTarget(float position) { target = position; }
    void Contribute(LateralProfile& desire, LateralProfile& obstruction) override;
    void Serialise(Archive& archive) override;

private:
    // Set by the driving state's update, so a state entered later in a step steers for one step by the last target.
    float target = 0;
};

/// Holds the place that a car running wide is sliding towards.
class RunWideTargetPart : public FixedTargetPart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::RunWideTarget;

    using FixedTargetPart::FixedTargetPart;
};

/// Covers the line of the car that attacks.
class DefendLinePart : public CarRaceStatePart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::DefendLine;

    using CarRaceStatePart::CarRaceStatePart;
    void Contribute(LateralProfile& desire, LateralProfile& obstruction) override;
};

/// Takes the lane beside the car under attack.
class OvertakeLanePart : public CarRaceStatePart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::OvertakeLane;

    using CarRaceStatePart::CarRaceStatePart;
    void Contribute(LateralProfile& desire, LateralProfile& obstruction) override;
};

/// Keeps to the edge away from the car behind.
class GiveWayPart : public CarRaceStatePart {
public:
    static constexpr RaceStatePartId kId = RaceStatePartId::GiveWay;

    using CarRaceStatePart::CarRaceStatePart;
    void Contribute(LateralProfile& desire, LateralProfile& obstruction) override;
    void Serialise(Archive& archive) override;

private:
    void OnEnable() override;

    float edge = -1;
};

}  // namespace undercut
