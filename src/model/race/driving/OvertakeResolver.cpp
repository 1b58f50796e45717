/*
 * Settles whether a held-up car may start an attack. Three cases grant it outright: a teammate
 * under orders to yield, a decisive tyre advantage, or a defender with a flagged cost component.
 * Otherwise both cars are scored on the same terms, the attacker's score is scaled by the place on
 * the track, and one random draw per car decides. No state is kept here between calls, so asking
 * again about the same pair can give another answer.
 */
#include "model/race/driving/OvertakeResolver.h"

#include <array>

#include "base/Lists.h"
#include "base/Math.h"
#include "base/RandomUtil.h"
#include "model/people/drivers/Driver.h"
#include "model/people/drivers/DriverStats.h"
#include "model/race/cars/CarRunState.h"
#include "model/race/cars/CarStates.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/costs/CarInstructions.h"
#include "model/race/costs/CarTimeCosts.h"
#include "model/race/pit/CarPitState.h"
#include "model/race/pit/PitStrategy.h"
#include "model/race/track/TrackPathPoint.h"
#include "model/race/tyres/TyreSet.h"
#include "model/race/tyres/TyreTypes.h"

namespace undercut {

namespace {

constexpr float kDecisiveTyreAdvantage = 0.25f;
constexpr float kDefaultPlaceFactor = 0.75f;
constexpr int kSlowCornerBonus = 200;

enum class DuelRole { Attacker, Defender };

int GetStyleBonus(DrivingStyle style, DuelRole role) {
    return style == DrivingStyle::Attack || (style == DrivingStyle::BackUp && role == DuelRole::Defender) ? 200 : 0;
}

// The mode indexes the table, so the bonuses must stay in the order of the FuelMode enumerators.
int GetFuelModeBonus(FuelMode mode) {
    constexpr std::array bonuses{600, 400, 100, 50};
    return At(bonuses, mode);
}

int GetPerformancePoints(const CarTimeCosts& pace) {
    return 2 * (Math::RoundToInt(pace.GetTopSpeed()) + Math::RoundToInt(pace.GetAcceleration()) +
                Math::RoundToInt(pace.GetBraking()));
}

// The first option is tested first, so a compound that fills both options earns 200, not 100.
int GetTyreChoiceBonus(const DriverCar& car) {
    const TyreCompoundType compound = car.pitState->GetTyres().compound;
    const PitStrategy& strategy = car.runState->strategy;
    if (compound == strategy.GetCompoundForOption(TyreOption::First)) return 200;
    return compound == strategy.GetCompoundForOption(TyreOption::Second) ? 100 : 0;
}

// The skill is rounded before it is multiplied, so it moves in steps of 10: a value of 14.6 counts
// as 150.
int GetDuelScore(const DriverCar& car, DuelRole role) {
    const CarTimeCosts& pace = *car.timeCosts;
    const int skill = Math::RoundToInt(car.driver->stats.GetEffectiveValue(DriverAttribute::Overtaking)) * 10;
    return skill + GetStyleBonus(pace.GetDrivingStyleMode(), role) + GetFuelModeBonus(pace.fuel.mode) +
           GetPerformancePoints(pace) + GetTyreChoiceBonus(car);
}

/// A long straight into a slow corner is the place to pass.
int ScaleByPlace(int score, const TrackStraight* straight) {
    // Only the attacker's score passes through here. A score of 1000 becomes 750 without a
    // straight, and 500 on a straight of relative length 0.5. The slow corner bonus is added after
    // the scaling, so a short straight does not shrink it: 500 becomes 700.
    const int scaled =
        Math::RoundToInt(static_cast<float>(score) * (straight ? straight->relativeLength : kDefaultPlaceFactor));
    const bool endsSlowly =
        straight && straight->nextCorner && straight->nextCorner->speedClass == CornerSpeedClass::Low;
    return endsSlowly ? scaled + kSlowCornerBonus : scaled;
}

// The lead in condition must exceed 0.25; exactly 0.25 is not enough. The right tread against a
// wrong one wins whatever the condition.
bool HasDecisiveTyres(const TyreSet& attacker, const TyreSet& defender) {
    const TyreTread wanted = PitStrategy::GetCurrentTread();
    return attacker.condition - defender.condition > kDecisiveTyreAdvantage ||
           (attacker.GetTreadType() == wanted && defender.GetTreadType() != wanted);
}

}  // namespace

bool OvertakeResolver::TryOvertake(const DriverCar& attacker, const DriverCar& defender, const TrackCorner* corner,
                                   const TrackStraight* straight) {
    if (attacker.IsTeammateOf(defender) && defender.runState->GetTeamOrder() == TeamOrder::LetTeammatePass) return true;
    if (HasDecisiveTyres(attacker.pitState->GetTyres(), defender.pitState->GetTyres())) return true;
    if (defender.timeCosts->anyComponentFlagged) return true;

    // In a corner, the straight that follows it sets the odds. If that is null too, the default
    // factor applies.
    if (!straight && corner) straight = corner->nextStraight;
    // The scores only cap the draws, so the car with the lower score can still win. Equal draws go
    // to the defender.
    const int attack = RandomUtil::Range(1, ScaleByPlace(GetDuelScore(attacker, DuelRole::Attacker), straight));
    const int defence = RandomUtil::Range(1, GetDuelScore(defender, DuelRole::Defender));
    return defence < attack;
}

}  // namespace undercut
