#pragma once

#include <array>
#include <memory>

#include "base/Ref.h"
#include "model/ModelObject.h"
#include "model/car/CarPartType.h"
#include "model/car/CarStatBlock.h"
#include "model/car/IntArray3.h"

namespace undercut {

class CarPart;
class Team;
class TeamCars;
struct CarPartSeed;

/// One of a team's two cars: six parts on a chassis that has a tyre rating, a fuel rating and three stats.
class Car : public ModelObject {
public:
    /// The stat total that earns a stat's third unlock.
    static constexpr int kTopUnlockThreshold = 9;

    void Initialise(TeamCars& holder, int index);
    Team& GetTeam() const;

    // Parts.
    CarPart& GetPart(CarPartType type) const;
    /// For callers that keep the part after it has left the car.
    std::shared_ptr<CarPart> SharePart(CarPartType type) const;
    void ApplyPartSeed(const CarPartSeed& seed);
    /// Replaces the part of the same type and updates the rankings.
    void FitPart(std::shared_ptr<CarPart> part);
    /// With `notify`, the rankings are updated too.
    void ChangePart(CarPartType type, int levelDelta, int conditionDelta, bool notify);
    /// Deals `amount` points per part, one at a time, to the parts that are neither standard nor worn out.
    void ChangeConditionRandomly(int amount);
    void NotifyDriverOfPartChange(const CarPart& newPart, const CarPart& oldPart) const;

    // Readings.
    float GetAverageLevel() const;
    int GetLevelSum() const;
    /// `GetLevelSum` without the series' standard parts, whose levels are on a scale of their own.
    int GetOwnLevelSum() const;
    /// A rival's cars share the one figure of their team's production process.
    int GetAverageCondition() const;
    CarStatBlock BuildStatBlock() const;
    CarStatBlock BuildWeightedStatBlock(const CarStatBlock& weights) const;
    float GetCircuitRating(const CarStatBlock& weights) const;

    // Chassis stats and what they unlock.
    /// The chassis's own points, plus those of the fitted parts and of upgrades.
    int GetStatTotal(ChassisStat stat) const;
    /// The total needed for a stat's unlock number 0, 1 or 2.
    int GetUnlockThreshold(ChassisStat stat, int step) const;
    int GetUnlockGroupCount(ChassisStat stat) const;
    /// Always false for a rival's car.
    bool IsSlotUnlocked(CarUnlock unlock) const;
    void RecomputeUnlocks();
    void UnlockAll();
    /// The unlocks stay as they are until they are next recomputed.
    void RollUnlockThresholds();
    void AddChassisPoint(ChassisStat stat);
    void ResetChassis(bool recompute);
    void RaiseChassisToNextThreshold(ChassisStat stat);
    void AddDesignPointToRandomPart(ChassisStat stat);
    bool HasImprovablePart() const;

    // The tyre rating ("first scaled value"), from 0 to the championship's car scale.
    /// Takes a fraction of the scale.
    void SetFirstScaledValue(float fraction);
    void SetFirstScaledValueClamped(float rating);
    void AddToFirstScaledValue(float amount);
    float GetFirstScaledValueNormalised() const;

    // The fuel rating ("second scaled value"), on the same scale.
    /// Takes a fraction of the scale.
    void SetSecondScaledValue(float fraction);
    void SetSecondScaledValueClamped(float rating);
    void AddToSecondScaledValue(float amount);
    float GetSecondScaledValueBonus() const;
    float GetSecondScaledValueWithBonus() const;
    float GetSecondScaledValueNormalised() const;

    void Serialise(Archive& archive) override;

    int carIndex = 0;  // Also the seat of its driver.
    Ref<TeamCars> owner;
    IntArray3 chassis;  // Points by `ChassisStat`.
    float tyreRating = 1.0f;
    float fuelRating = 1.0f;

private:
    float GetScale() const;
    bool IsSpecPart(CarPartType type) const;
    bool IsImprovable(const CarPart& part) const;

    std::array<std::shared_ptr<CarPart>, kCarPartTypeCount> parts;  // By type.
    std::array<bool, kCarUnlockCount> unlockFlags{};
    std::array<std::array<int, 2>, kChassisStatCount> unlockThresholds{};  // The first two of each stat.
    bool allUnlocked = false;
};

}  // namespace undercut
