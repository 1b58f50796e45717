/*
 * Holds a car's parts, chassis points and ratings, and derives its levels, circuit rating and
 * unlocks from them. Parts sit in an array indexed by type, and much of the code relies on each
 * place being filled with its own type. Unlock flags are stored results: a change of design or
 * chassis points must be followed by RecomputeUnlocks, which compares each stat total with its
 * thresholds. Changes of level or condition reach the championship's rankings only through FitPart
 * and a notifying ChangePart.
 */
#include "model/car/Car.h"

#include <algorithm>
#include <cstdlib>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Math.h"
#include "base/Random.h"
#include "model/car/CarPart.h"
#include "model/car/TeamCars.h"
#include "model/car/development/ProductionProcess.h"
#include "model/car/rankings/CarRanking.h"
#include "model/car/rankings/PartRanking.h"
#include "model/car/rankings/SubsystemRunner.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/database/CarPartSeedTable.h"
#include "model/game/Game.h"
#include "model/people/drivers/Driver.h"
#include "model/people/team/Team.h"
#include "model/season/championship/Championship.h"

namespace undercut {

namespace {

constexpr int kUnlocksPerStat = 3;
constexpr int kUpgradeStatBonus = 2;
// Indexed by ChassisStat, so the order must match that enum. The first two stats share one
// upgrade.
constexpr std::array kStatBonusUpgrades = {UpgradeId::ChassisWorkshop, UpgradeId::ChassisWorkshop,
                                           UpgradeId::TelemetryCentre};

// A weight of 4 leaves a level unchanged, since 4 x 0.25 = 1.
constexpr float kCircuitWeightScale = 0.25f;
constexpr float kFuelSaverShareOfScale = 0.1f;

}  // namespace

void Car::Initialise(TeamCars& holder, int index) {
    owner = holder;
    carIndex = index;
    for (CarPartType type : kCarPartTypes) At(parts, type) = std::make_shared<CarPart>(type);
}

Team& Car::GetTeam() const {
    return *owner->team;
}

CarPart& Car::GetPart(CarPartType type) const {
    return Required(At(parts, type));
}

std::shared_ptr<CarPart> Car::SharePart(CarPartType type) const {
    return At(parts, type);
}

void Car::ApplyPartSeed(const CarPartSeed& seed) {
    GetPart(static_cast<CarPartType>(seed.partType)).ApplySeed(seed);
}

void Car::FitPart(std::shared_ptr<CarPart> part) {
    // Read before the replacement, while the old part is still fitted. Losing a design changes the
    // stat totals as much as gaining one.
    const bool designsChange = Required(part).design || GetPart(part->type).design;
    At(parts, part->type) = part;

    const Team& team = GetTeam();
    // Without a runner there are no rankings to update. The average already includes the new part.
    if (const auto& runner = team.championship->runner) {
        runner->cars->SetCarValue(team, carIndex, GetAverageLevel());
        runner->parts->UpdateCarPart(team, carIndex, part->level, part->type);
    }
    if (designsChange) RecomputeUnlocks();
}

void Car::ChangePart(CarPartType type, int levelDelta, int conditionDelta, bool notify) {
    CarPart& part = GetPart(type);
    part.level += levelDelta;
    part.SetCondition(part.GetCondition() + conditionDelta);
    if (!notify) return;

    // Unlike FitPart, a notifying call needs the championship to have a runner.
    const SubsystemRunner& runner = Required(GetTeam().championship->runner);
    runner.cars->SetCarValue(GetTeam(), carIndex, GetAverageLevel());
    runner.parts->Refresh();
}

void Car::ChangeConditionRandomly(int amount) {
    const int step = amount < 0 ? -1 : 1;
    // An amount of -2 deals 12 points over six parts. Skipped parts pass their share on: with two
    // of them left out, the other four lose 3 each.
    int pointsLeft = std::abs(amount) * kCarPartTypeCount;
    int slot = Random::Range(0, kCarPartTypeCount);
    // Misses counts skips in a row, so a full round without a usable part ends the loop instead of
    // letting it run forever.
    for (int misses = 0; pointsLeft > 0 && misses < kCarPartTypeCount; slot = (slot + 1) % kCarPartTypeCount) {
        CarPart& part = *At(parts, slot);
        // A part at zero condition is skipped for positive amounts too, so this method does not
        // revive it.
        if (IsSpecPart(part.type) || part.GetCondition() == 0) {
            ++misses;
            continue;
        }
        part.SetCondition(part.GetCondition() + step);
        --pointsLeft;
        misses = 0;
    }
}

void Car::NotifyDriverOfPartChange(const CarPart& newPart, const CarPart& oldPart) const {
    // A part of equal level does not count as an improvement.
    GetTeam().GetSeatedDriver(carIndex).traits.OnPartChanged(oldPart.level < newPart.level);
}

float Car::GetAverageLevel() const {
    return static_cast<float>(GetLevelSum()) / kCarPartTypeCount;
}

int Car::GetLevelSum() const {
    int sum = 0;
    for (const auto& part : parts) sum += part->level;
    return sum;
}

int Car::GetOwnLevelSum() const {
    const Championship& championship = *GetTeam().championship;
    int sum = 0;
    for (const auto& part : parts) {
        // The championship decides which types are standard, so the same parts can give another
        // sum in another series.
        if (!championship.IsSpecPart(part->type)) sum += part->level;
    }
    return sum;
}

int Car::GetAverageCondition() const {
    // When the team has a production process, its figure replaces the average of the parts.
    if (const auto& process = GetTeam().productionProcess) return process->GetCondition();
    int sum = 0;
    for (const auto& part : parts) sum += part->GetCondition();
    return Math::RoundToInt(static_cast<float>(sum) / kCarPartTypeCount);
}

CarStatBlock Car::BuildStatBlock() const {
    CarStatBlock block;
    for (const auto& part : parts) block.Set(part->GetSlotOrder(), static_cast<float>(part->level));
    return block;
}

CarStatBlock Car::BuildWeightedStatBlock(const CarStatBlock& weights) const {
    CarStatBlock block = BuildStatBlock();
    for (int kind = 0; kind < kPerformanceKindCount; ++kind)
        block.Multiply(kind, weights.GetStat(kind) * kCircuitWeightScale);
    return block;
}

float Car::GetCircuitRating(const CarStatBlock& weights) const {
    // The weights count twice over, so that a circuit's critical parts dominate.
    CarStatBlock block = BuildWeightedStatBlock(weights);
    // With a weight of 8 a level of 10 becomes 10 x 2 x 2 = 40; with a weight of 2 it becomes 10 x
    // 0.5 x 0.5 = 2.5.
    for (int kind = 0; kind < kPerformanceKindCount; ++kind)
        block.Multiply(kind, weights.GetStat(kind) * kCircuitWeightScale);
    return block.GetSum() / kPerformanceKindCount;
}

int Car::GetStatTotal(ChassisStat stat) const {
    int total = chassis.Get(ToInt(stat));
    for (const auto& part : parts) total += part->GetDesignValue(stat);
    if (Game::Current().upgrades->IsCompleted(At(kStatBonusUpgrades, stat))) total += kUpgradeStatBonus;
    return total;
}

int Car::GetUnlockThreshold(ChassisStat stat, int step) const {
    // The third threshold is the same for every stat, so only the first two are stored.
    return step == kUnlocksPerStat - 1 ? kTopUnlockThreshold : At(At(unlockThresholds, stat), step);
}

int Car::GetUnlockGroupCount(ChassisStat stat) const {
    int count = 0;
    // Each stat has three flags in a row: stat 1, step 2 is flag 5. CarUnlock indexes the same
    // array and must keep that order. The count ignores allUnlocked.
    for (int step = 0; step < kUnlocksPerStat; ++step) count += At(unlockFlags, ToInt(stat) * kUnlocksPerStat + step);
    return count;
}

bool Car::IsSlotUnlocked(CarUnlock unlock) const {
    return (allUnlocked || At(unlockFlags, unlock)) && GetTeam().IsPlayerTeam();
}

void Car::RecomputeUnlocks() {
    for (ChassisStat stat : kChassisStats) {
        const int total = GetStatTotal(stat);
        for (int step = 0; step < kUnlocksPerStat; ++step) {
            // Flags are cleared as well as set, so a stat that falls below a threshold loses the
            // unlock.
            At(unlockFlags, ToInt(stat) * kUnlocksPerStat + step) = total >= GetUnlockThreshold(stat, step);
        }
    }
}

void Car::UnlockAll() {
    // Kept apart from the flags, so a later recompute does not undo it.
    allUnlocked = true;
}

void Car::RollUnlockThresholds() {
    for (auto& thresholds : unlockThresholds) {
        // The nine points to the top unlock are split into three gaps of at least two.
        IntArray3 gaps{{2, 2, 2}};
        while (gaps.GetTotal() < kTopUnlockThreshold) gaps.IncrementRandom();
        // Gaps that end as 3, 2 and 4 give thresholds of 3 and 5. The last gap leads up to 9 and
        // need not be stored.
        thresholds = {gaps.Get(0), gaps.Get(0) + gaps.Get(1)};
    }
}

void Car::AddChassisPoint(ChassisStat stat) {
    chassis.IncrementEntry(ToInt(stat));
    RecomputeUnlocks();
}

void Car::ResetChassis(bool recompute) {
    chassis.Reset();
    // Without a recompute the flags still reflect the old points.
    if (recompute) RecomputeUnlocks();
}

void Car::RaiseChassisToNextThreshold(ChassisStat stat) {
    for (int step = 0; step < kUnlocksPerStat; ++step) {
        const int threshold = GetUnlockThreshold(stat, step);
        // Only the chassis's own points are compared, not the total with parts and upgrades. With
        // thresholds 3, 5 and 9, 4 points become 5, and 9 or more stay as they are.
        if (chassis.Get(ToInt(stat)) < threshold) {
            chassis.Set(ToInt(stat), threshold);
            break;
        }
    }
    RecomputeUnlocks();
}

void Car::AddDesignPointToRandomPart(ChassisStat stat) {
    // The search starts at a random part and wraps round once, so the first improvable one takes
    // the point. If there is none, no point is given.
    const int start = Random::Range(0, kCarPartTypeCount);
    for (int offset = 0; offset < kCarPartTypeCount; ++offset) {
        CarPart& part = *At(parts, (start + offset) % kCarPartTypeCount);
        if (IsImprovable(part)) {
            part.AddDesignPoint(stat);
            break;
        }
    }
    RecomputeUnlocks();
}

bool Car::HasImprovablePart() const {
    return std::ranges::any_of(parts, [this](const auto& part) { return IsImprovable(*part); });
}

bool Car::IsImprovable(const CarPart& part) const {
    return part.CanTakeDesignPoint() && !IsSpecPart(part.type);
}

bool Car::IsSpecPart(CarPartType type) const {
    return GetTeam().championship->IsSpecPart(type);
}

float Car::GetScale() const {
    return GetTeam().championship->GetCarScale();
}

void Car::SetFirstScaledValue(float fraction) {
    tyreRating = Math::Lerp(0.0f, GetScale(), fraction);
}

void Car::SetFirstScaledValueClamped(float rating) {
    tyreRating = Math::Clamp(rating, 0.0f, GetScale());
}

void Car::AddToFirstScaledValue(float amount) {
    SetFirstScaledValueClamped(tyreRating + amount);
}

float Car::GetFirstScaledValueNormalised() const {
    // The scale must not be zero here.
    return tyreRating / GetScale();
}

void Car::SetSecondScaledValue(float fraction) {
    fuelRating = Math::Lerp(0.0f, GetScale(), fraction);
}

void Car::SetSecondScaledValueClamped(float rating) {
    fuelRating = Math::Clamp(rating, 0.0f, GetScale());
}

void Car::AddToSecondScaledValue(float amount) {
    SetSecondScaledValueClamped(fuelRating + amount);
}

float Car::GetSecondScaledValueBonus() const {
    // The bonus is worked out on each reading and is not stored in fuelRating, so it cannot build
    // up.
    return IsSlotUnlocked(CarUnlock::FuelSaver) ? GetScale() * kFuelSaverShareOfScale : 0.0f;
}

float Car::GetSecondScaledValueWithBonus() const {
    // On a scale of 20 the bonus is 2, so a rating of 15 reads as 17 and one of 19 stops at 20.
    return Math::Clamp(fuelRating + GetSecondScaledValueBonus(), 0.0f, GetScale());
}

float Car::GetSecondScaledValueNormalised() const {
    return GetSecondScaledValueWithBonus() / GetScale();
}

void Car::Serialise(Archive& archive) {
    archive.InRange("carIndex", carIndex, 0, TeamCars::kCarCount - 1);
    archive("owner", owner)("parts", parts)("chassis", chassis)("tyreRating", tyreRating)("fuelRating", fuelRating);
    archive("unlockFlags", unlockFlags)("unlockThresholds", unlockThresholds)("allUnlocked", allUnlocked);
    // The type check below dereferences each part, so empty places are refused first.
    archive.Require(!Contains(parts, nullptr), "a car lacks a part");
    archive.AfterLoad([this, &archive] {
        // GetPart finds a part by its place alone, so a misplaced one would be handed out as the
        // wrong type.
        const auto inItsPlace = [this](CarPartType type) { return At(parts, type)->type == type; };
        archive.Require(std::ranges::all_of(kCarPartTypes, inItsPlace), "a car's part is in the place of another type");
    });
}
UNDERCUT_SAVED_TYPE(Car);

}  // namespace undercut
