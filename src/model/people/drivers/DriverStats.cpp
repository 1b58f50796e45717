/*
 * Holds what a driver can do and changes it over a career. Each attribute has a stored value, a
 * ceiling that is its potential, and bonuses on top. Development raises the value, and the
 * potential upgrade raises ceilings. The other upgrades and ageing work through bonuses. A bonus
 * does not remember its source, so the age share is kept apart in declines, and RebuildModifiers
 * works out the rest from the traits and the completed upgrades. Whoever applies team upgrades
 * must therefore remove them under the same conditions.
 */
#include "model/people/drivers/DriverStats.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/Log.h"
#include "base/RandomUtil.h"
#include "model/car/upgrades/UpgradeManager.h"
#include "model/car/upgrades/UpgradeTable.h"
#include "model/game/Game.h"
#include "model/people/traits/PersonTraits.h"
#include "model/people/traits/TraitEntry.h"

namespace undercut {
namespace {

// Indexed by DriverAttribute, so the order must follow the enum. The weights add up to 6, the
// number of attributes, which keeps the weighted average on the same scale as the plain one.
constexpr std::array kAttributeWeights = {1.2f, 0.8f, 1.2f, 0.8f, 1.0f, 1.0f};

/// What an upgrade adds to one attribute of the player's drivers, or to all of them.
struct UpgradeBonus {
    UpgradeId upgrade;
    // Empty means all six attributes.
    std::optional<DriverAttribute> attribute;
    int amount;
};

// Applying, removing and listing bonuses all walk this table, so a new row takes effect in all
// three.
constexpr UpgradeBonus kUpgradeBonuses[] = {
    {UpgradeId::KartTrack, DriverAttribute::Overtaking, 1},
    {UpgradeId::ReactionGym, DriverAttribute::Cornering, 1},
    {UpgradeId::DriverSimulator, std::nullopt, 2},
};
// Kept out of the table because it raises ceilings instead of adding a bonus, and is not undone
// when a driver leaves.
constexpr UpgradeId kPotentialUpgrade = UpgradeId::SportsScienceLab;
constexpr int kPotentialUpgradePoints = 6;

bool IsUpgradeBuilt(UpgradeId upgrade) {
    return Game::Current().upgrades->IsCompleted(upgrade);
}

// A sign of -1 takes back exactly what 1 gave, as long as the amount in the table has not changed
// in between.
void AddUpgradeBonus(DriverStats& stats, const UpgradeBonus& bonus, int sign) {
    const auto amount = static_cast<float>(sign * bonus.amount);
    if (bonus.attribute) {
        stats.AddAttributeBonus(*bonus.attribute, amount);
    } else {
        stats.AddBonusToAllAttributes(amount);
    }
}

template <class Figure>
float SumOverAttributes(std::span<const BoundedStat> attributes, Figure figure) {
    float sum = 0;
    // The figure is a pointer to a getter, which may return an int. Summing as float keeps the
    // averages from being cut to whole numbers: ceilings that add up to 75 average 12.5, not 12.
    for (const BoundedStat& attribute : attributes) sum += static_cast<float>(std::invoke(figure, attribute));
    return sum;
}

/// Null when no attribute passes the test.
BoundedStat* PickAttributeThatCanRise(std::span<BoundedStat> attributes, bool (BoundedStat::*canStep)(int) const) {
    // Holds pointers into the caller's array, so a step on the result changes the driver's own
    // attribute. Those that can rise have equal chances, however much room each has left.
    std::vector<BoundedStat*> candidates;
    for (BoundedStat& attribute : attributes) {
        if ((attribute.*canStep)(1)) candidates.push_back(&attribute);
    }
    return candidates.empty() ? nullptr : At(candidates, RandomUtil::Range(0, Count(candidates)));
}

}  // namespace

std::string_view TextKeyOf(DriverAttribute attribute) {
    // The enum value is the index, so the keys must stay in the order of DriverAttribute.
    static constexpr std::array kKeys = {
        "QZR_Shared_DriverAttribute_Braking",    "QZR_Shared_DriverAttribute_Consistency",
        "QZR_Shared_DriverAttribute_Cornering",  "QZR_Shared_DriverAttribute_Focus",
        "QZR_Shared_DriverAttribute_Overtaking", "QZR_Shared_DriverAttribute_Smoothness"};
    return At(kKeys, attribute);
}

float DriverStats::GetAbility() const {
    return SumOverAttributes(attributes, &BoundedStat::GetEffectiveValue) / kAttributeCount;
}

float DriverStats::GetBaseAbility() const {
    // Uses stored values where GetAbility uses effective ones. Age decline is a bonus, so it
    // lowers GetAbility but not this figure.
    return SumOverAttributes(attributes, &BoundedStat::GetValue) / kAttributeCount;
}

float DriverStats::GetRating() const {
    float sum = 0;
    for (DriverAttribute attribute : kDriverAttributes)
        sum += At(kAttributeWeights, attribute) * GetEffectiveValue(attribute);
    // The first division makes the average and the second puts it on a scale that ends at 1: with
    // every attribute at half of kMax the result is 0.5.
    return sum / kAttributeCount / BoundedStat::kMax;
}

float DriverStats::GetAveragePotential() const {
    return SumOverAttributes(attributes, &BoundedStat::GetCeiling) / kAttributeCount;
}

float DriverStats::GetPotentialRating() const {
    return GetAveragePotential() / BoundedStat::kMax;
}

int DriverStats::SumAttributeGains() const {
    int sum = 0;
    for (const BoundedStat& attribute : attributes) sum += BoundedStat::kMax - attribute.GetCeiling();
    return sum;
}

int DriverStats::SumRoomToPotential() const {
    int sum = 0;
    for (const BoundedStat& attribute : attributes)
        sum += std::max(attribute.GetCeiling() - attribute.GetRoundedValue(), 0);
    return sum;
}

BoundedStat& DriverStats::GetAttribute(DriverAttribute attribute) {
    return At(attributes, attribute);
}

const BoundedStat& DriverStats::GetAttribute(DriverAttribute attribute) const {
    return At(attributes, attribute);
}

float DriverStats::GetEffectiveValue(DriverAttribute attribute) const {
    return GetAttribute(attribute).GetEffectiveValue();
}

int DriverStats::GetAttributePotential(DriverAttribute attribute) const {
    return GetAttribute(attribute).GetCeiling();
}

void DriverStats::SetAttribute(DriverAttribute attribute, int value, int potential) {
    GetAttribute(attribute).Set(value, potential);
}

bool DriverStats::HasAttributes() const {
    return std::ranges::all_of(attributes, &BoundedStat::IsSet);
}

void DriverStats::SetAttributeValue(DriverAttribute attribute, float value) {
    // Naming the base class's SetValue is what keeps the ceiling out of it, so other code must
    // allow for a value above the potential.
    GetAttribute(attribute).StatValue::SetValue(value);
}

void DriverStats::SetAttributePotential(DriverAttribute attribute, int potential) {
    // On a BoundedStat, SetCount and Step move the ceiling, while SetValue and StepValue move the
    // value itself.
    GetAttribute(attribute).SetCount(potential);
}

void DriverStats::StepAttributePotential(DriverAttribute attribute, int step) {
    GetAttribute(attribute).Step(step);
}

void DriverStats::AddAttributeBonus(DriverAttribute attribute, float amount) {
    GetAttribute(attribute).AddBonus(amount);
}

void DriverStats::AddBonusToAllAttributes(float amount) {
    for (BoundedStat& attribute : attributes) attribute.AddBonus(amount);
}

void DriverStats::RandomiseAttributes(float mean, float deviation) {
    for (BoundedStat& attribute : attributes) attribute.RandomiseGaussian(mean, deviation);
}

void DriverStats::FreezePotential() {
    // Uses the same rounding as SumRoomToPotential, which is therefore 0 afterwards.
    for (BoundedStat& attribute : attributes) attribute.SetCount(attribute.GetRoundedValue());
}

void DriverStats::RaiseRandomPotentials(int points) {
    for (; points > 0; --points) {
        // The candidates are gathered again for each point, because the last step may have brought
        // an attribute to its top. One attribute can receive several points, and points that find
        // no candidate are lost.
        BoundedStat* attribute = PickAttributeThatCanRise(attributes, &BoundedStat::CanStep);
        if (!attribute) return;
        attribute->Step(1);
    }
}

int DriverStats::GetMarketability() const {
    return Math::ToInt(marketability.GetEffectiveValue());
}

float DriverStats::GetMarketabilityNormalised() const {
    return marketability.GetNormalised();
}

void DriverStats::SetMarketability(int value) {
    marketability.SetValue(static_cast<float>(value));
}

void DriverStats::ChangeMarketability(int change) {
    // Starts from the driver's own value so that a bonus is not stored as part of it: an own value
    // of 1 with a bonus of 1 and a change of 1 stores 2 and counts as 3.
    SetMarketability(marketability.GetRoundedValue() + change);
}

int DriverStats::GetMarketabilityAfterChange(int change) const {
    // Setting the value on a copy applies the same limits as a real change and leaves the driver
    // alone. The sum must stay the same as in ChangeMarketability, or the forecast will differ
    // from the outcome.
    StatValueKind4 changed = marketability;
    changed.SetValue(static_cast<float>(marketability.GetRoundedValue() + change));
    return Math::ToInt(changed.GetEffectiveValue());
}

void DriverStats::AddMarketabilityBonus(int amount) {
    marketability.AddBonus(static_cast<float>(amount));
}

int DriverStats::GetSecondValue() const {
    return Math::ToInt(secondValue.GetEffectiveValue());
}

float DriverStats::GetSecondValueNormalised() const {
    return secondValue.GetNormalised();
}

void DriverStats::SetSecondValue(int value) {
    secondValue.SetValue(static_cast<float>(value));
}

void DriverStats::AddToSecondValue(float amount) {
    secondValue.SetValue(secondValue.GetEffectiveValue() + amount);
}

void DriverStats::DevelopOnePoint() {
    // Tests room for the value, not for the ceiling as RaiseRandomPotentials does. Without room
    // nothing changes except the log, so callers should ask only when a point can be placed.
    if (BoundedStat* attribute = PickAttributeThatCanRise(attributes, &BoundedStat::CanStepValue)) {
        attribute->StepValue(1);
    } else {
        Log::Error("A driver at full potential has no room for a development point");
    }
}

void DriverStats::ApplyAgeDecline(int amount, float fraction) {
    float declined = 0;
    for (DriverAttribute attribute : kDriverAttributes) {
        // The limit is tested before each loss: with a fraction of 0.5, three losses make 3 / 6
        // and the remaining attributes are spared.
        if (!RandomUtil::Chance() || declined / kAttributeCount >= fraction) continue;
        int& decline = At(declines, attribute);
        // Both numbers are negative or zero, so the larger is the smaller loss. It keeps the total
        // decline from passing -kMax: with 1 point left and an amount of -3, the loss is -1.
        const int loss = std::max(amount, -(BoundedStat::kMax + decline));
        AddAttributeBonus(attribute, static_cast<float>(loss));
        // Must record exactly what was given as a bonus, since RebuildModifiers reports this
        // number as the age share.
        decline += loss;
        ++declined;
    }
}

// Bonuses are added on every call, so it must run once for each completed upgrade. Only the rise
// in potential guards itself.
void DriverStats::ApplyUpgrade(UpgradeId upgrade) {
    for (const UpgradeBonus& bonus : kUpgradeBonuses) {
        if (bonus.upgrade == upgrade) AddUpgradeBonus(*this, bonus, 1);
    }
    // The flag is saved with the driver, so leaving the team and coming back does not bring the
    // points a second time.
    if (upgrade == kPotentialUpgrade && !potentialUpgradeApplied) {
        RaiseRandomPotentials(kPotentialUpgradePoints);
        potentialUpgradeApplied = true;
    }
}

void DriverStats::ApplyTeamUpgrades() {
    for (const UpgradeBonus& bonus : kUpgradeBonuses) {
        if (IsUpgradeBuilt(bonus.upgrade)) AddUpgradeBonus(*this, bonus, 1);
    }
    // Goes through ApplyUpgrade for the sake of its flag. No row of the table has this upgrade, so
    // no bonus is added twice.
    if (IsUpgradeBuilt(kPotentialUpgrade)) ApplyUpgrade(kPotentialUpgrade);
}

// Takes the bonuses of all upgrades completed by now. One completed while the driver was in the
// team must have gone through ApplyUpgrade, or a bonus is removed that was never given.
void DriverStats::RemoveTeamUpgrades() {
    for (const UpgradeBonus& bonus : kUpgradeBonuses) {
        if (IsUpgradeBuilt(bonus.upgrade)) AddUpgradeBonus(*this, bonus, -1);
    }
}

// Changes nothing on the driver. The upgrades asked about are those of the current game, so
// includeUpgrades must be false for a driver who does not have their effects.
std::vector<ModifierEntry> DriverStats::RebuildModifiers(const PersonTraits& traits, bool includeUpgrades) const {
    constexpr std::string_view kAllAttributes = "Driver.Modifier.AllAttributes";
    std::vector<ModifierEntry> modifiers;
    const auto add = [&](const char* source, std::string sourceName, std::string_view target, int amount) {
        // Sources without effect give no line, which lets the code below add every attribute and
        // trait untested.
        if (amount != 0) modifiers.push_back({source, std::move(sourceName), std::string(target), amount});
    };
    const auto addUpgrade = [&](UpgradeId upgrade, std::string_view target, int amount) {
        if (!includeUpgrades || !IsUpgradeBuilt(upgrade)) return;
        add("Driver.Modifier.Upgrade", UpgradeTable::GetItem(upgrade).GetNameKey(), target, amount);
    };

    for (DriverAttribute attribute : kDriverAttributes)
        add("Driver.Modifier.Age", "", TextKeyOf(attribute), At(declines, attribute));
    for (int slot = 0; slot < PersonTraits::kSlotCount; ++slot) {
        const TraitEntry* entry = traits.GetTraitInSlot(slot);
        if (!entry) continue;
        const TraitDefinition& trait = *entry->definition;
        add("Driver.Modifier.Trait", trait.GetNameKey(), "Driver.Modifier.Marketability", trait.marketabilityBonus);
        add("Driver.Modifier.Trait", trait.GetNameKey(), kAllAttributes, trait.attributeBonus);
    }
    for (const UpgradeBonus& bonus : kUpgradeBonuses) {
        addUpgrade(bonus.upgrade, bonus.attribute ? TextKeyOf(*bonus.attribute) : kAllAttributes, bonus.amount);
    }
    addUpgrade(kPotentialUpgrade, "Driver.Modifier.Potential", kPotentialUpgradePoints);
    return modifiers;
}

void DriverStats::Serialise(Archive& archive) {
    // The declines and the flag are saved because neither can be worked out from the attributes.
    archive("attributes", attributes)("declines", declines)("marketability", marketability)("secondValue", secondValue);
    archive("potentialUpgradeApplied", potentialUpgradeApplied);
}

}  // namespace undercut
