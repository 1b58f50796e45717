#pragma once

#include "model/people/stats/BoundedStat.h"
#include "model/people/stats/StatsBase.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace undercut {

class PersonTraits;
enum class UpgradeId;

enum class DriverAttribute { Braking = 0, Consistency = 1, Cornering = 2, Focus = 3, Overtaking = 4, Smoothness = 5 };

inline constexpr std::array kDriverAttributes = {DriverAttribute::Braking,    DriverAttribute::Consistency,
                                                 DriverAttribute::Cornering,  DriverAttribute::Focus,
                                                 DriverAttribute::Overtaking, DriverAttribute::Smoothness};

/// The text key of the attribute's name.
std::string_view TextKeyOf(DriverAttribute attribute);

/// One line of the list that explains why a driver's stats differ from their stored values.
struct ModifierEntry {
    std::string sourceKey;   // Age, a trait or an upgrade.
    std::string sourceName;  // Text key of the trait or upgrade; empty for age.
    std::string targetKey;
    int amount = 0;
};

/// What a driver can do: six attributes with their potentials, marketability and speed of growth.
class DriverStats : public StatsBase {
public:
    static constexpr int kAttributeCount = 6;

    // Summary figures
    float GetAbility() const override;
    float GetBaseAbility() const override;
    /// Weighs braking and cornering above consistency and focus; 0.05..1.
    float GetRating() const override;
    float GetAveragePotential() const;
    float GetPotentialRating() const;
    /// How far the potentials are from the top of the scale.
    int SumAttributeGains() const;
    /// The points that development can still add.
    int SumRoomToPotential() const;

    // Attributes
    BoundedStat& GetAttribute(DriverAttribute attribute);
    const BoundedStat& GetAttribute(DriverAttribute attribute) const;
    /// The attribute with its bonuses, as it counts on track.
    float GetEffectiveValue(DriverAttribute attribute) const;
    int GetAttributePotential(DriverAttribute attribute) const;
    void SetAttribute(DriverAttribute attribute, int value, int potential);
    /// Every driver has them drawn, so a saved game without them is damaged.
    bool HasAttributes() const;
    /// Not limited by the potential.
    void SetAttributeValue(DriverAttribute attribute, float value);
    void SetAttributePotential(DriverAttribute attribute, int potential);
    void StepAttributePotential(DriverAttribute attribute, int step);
    void AddAttributeBonus(DriverAttribute attribute, float amount);
    void AddBonusToAllAttributes(float amount);
    void RandomiseAttributes(float mean, float deviation);
    /// Lowers every potential to the current value.
    void FreezePotential();
    /// Spreads points over random potentials, for as long as one of them can rise.
    void RaiseRandomPotentials(int points);

    // Marketability, 0..3
    int GetMarketability() const;
    float GetMarketabilityNormalised() const;
    void SetMarketability(int value);
    /// Moves the driver's own marketability within its range; a trait's bonus stays on top of it.
    void ChangeMarketability(int change);
    /// The marketability, bonuses included, that ChangeMarketability would leave.
    int GetMarketabilityAfterChange(int change) const;
    void AddMarketabilityBonus(int amount);

    // The second value, 0..100, is the speed of growth
    int GetSecondValue() const;
    float GetSecondValueNormalised() const;
    void SetSecondValue(int value);
    void AddToSecondValue(float amount);

    // Change over time
    void DevelopOnePoint();
    /// Puts the (negative) amount on random attributes, at most on the given fraction of them.
    void ApplyAgeDecline(int amount, float fraction);
    void ApplyUpgrade(UpgradeId upgrade);
    /// Gives a driver who joins the player's team the effects of its completed upgrades.
    void ApplyTeamUpgrades();
    /// Takes their bonuses away again; potential that was gained stays.
    void RemoveTeamUpgrades();

    std::vector<ModifierEntry> RebuildModifiers(const PersonTraits& traits, bool includeUpgrades) const;

    void Serialise(Archive& archive);

    StatValueKind4 marketability;
    StatValueKind3 secondValue;

private:
    std::array<BoundedStat, kAttributeCount> attributes;
    std::array<int, kAttributeCount> declines{};  // The share of each bonus that is due to age; zero or negative.
    bool potentialUpgradeApplied = false;
};

}  // namespace undercut
