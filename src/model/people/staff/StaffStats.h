#pragma once

#include "model/car/CarPartType.h"
#include "model/car/IntArray3.h"
#include "model/people/stats/BoundedStat.h"
#include "model/people/stats/StatsBase.h"

#include <array>
#include <string_view>

namespace undercut {

/// What a staff member brings to a part's level, to its condition and to the cars' set-up at the track.
enum class StaffAttribute { Performance = 0, Reliability = 1, Engineering = 2 };

inline constexpr std::array kStaffAttributes = {StaffAttribute::Performance, StaffAttribute::Reliability,
                                                StaffAttribute::Engineering};

/// The text key of the attribute's name.
std::string_view TextKeyOf(StaffAttribute attribute);

/// What a staff member can do.
class StaffStats : public StatsBase {
public:
    float GetAbility() const override;
    float GetBaseAbility() const override;

    // Attributes
    BoundedStat& GetAttribute(StaffAttribute attribute);
    const BoundedStat& GetAttribute(StaffAttribute attribute) const;
    /// The attribute with its bonus.
    int GetEffectiveValue(StaffAttribute attribute) const;
    int GetFirstAttributeValue() const { return GetEffectiveValue(StaffAttribute::Performance); }
    int GetSecondAttributeValue() const { return GetEffectiveValue(StaffAttribute::Reliability); }
    int GetThirdAttributeValue() const { return GetEffectiveValue(StaffAttribute::Engineering); }
    void SetAttribute(StaffAttribute attribute, int value, int cap);
    /// Every staff member has them drawn, so a saved game without them is damaged.
    bool HasAttributes() const;
    void SetAttributeValue(StaffAttribute attribute, float value);
    void AddBonus(StaffAttribute attribute, float amount);
    void AddBonusAll(float amount);
    void ClearBonuses();

    /// Leadership, -5..5: what the member adds to the others' work when leading a design.
    int GetCappedValue() const;
    void SetCappedValue(int value);
    int GetCountsTotal() const;

    /// Draws everything around a level from 0 to 1. A junior has no speciality and is a poor leader.
    void Randomise(bool junior, float level);

    void Serialise(Archive& archive);

    IntArray3 counts;  // Design bonuses by category.
    StatValueKind0 cappedValue;
    CarPartType categoryIndex = CarPartType::None;  // The part that the member specialises in.
    float factor = 1.0f;

private:
    std::array<BoundedStat, kStaffAttributes.size()> attributes;
};

}  // namespace undercut
