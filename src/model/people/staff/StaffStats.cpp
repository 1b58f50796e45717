/*
 * Holds a staff member's three attributes along with leadership, design bonuses and a speciality.
 * Abilities are plain averages of the attributes, with or without bonuses, and StatsBase turns
 * them into ratings. Bonuses pile up beside the stored values, so a decline lowers the effective
 * figures and leaves the base ones as drawn.
 */
#include "model/people/staff/StaffStats.h"

#include <algorithm>

#include "base/Archive.h"
#include "base/Lists.h"
#include "base/RandomUtil.h"

namespace undercut {

std::string_view TextKeyOf(StaffAttribute attribute) {
    // Indexed by the enum's value, so the order must match StaffAttribute.
    static constexpr std::array kKeys = {"QZR_Frontend_StaffAttribute_Performance",
                                         "QZR_Frontend_StaffAttribute_Reliability",
                                         "QZR_Frontend_StaffAttribute_Engineering"};
    return At(kKeys, attribute);
}

// Bonuses count here: effective values of 12, 9 and 15 give 36 / 3 = 12.
float StaffStats::GetAbility() const {
    float sum = 0;
    for (const BoundedStat& attribute : attributes) sum += attribute.GetEffectiveValue();
    return sum / static_cast<float>(attributes.size());
}

// Leaves the bonuses out, so a member in decline keeps the same base ability.
float StaffStats::GetBaseAbility() const {
    float sum = 0;
    for (const BoundedStat& attribute : attributes) sum += attribute.GetValue();
    return sum / static_cast<float>(attributes.size());
}

BoundedStat& StaffStats::GetAttribute(StaffAttribute attribute) {
    return At(attributes, attribute);
}

const BoundedStat& StaffStats::GetAttribute(StaffAttribute attribute) const {
    return At(attributes, attribute);
}

int StaffStats::GetEffectiveValue(StaffAttribute attribute) const {
    return Math::ToInt(GetAttribute(attribute).GetEffectiveValue());
}

void StaffStats::SetAttribute(StaffAttribute attribute, int value, int cap) {
    GetAttribute(attribute).Set(value, cap);
}

bool StaffStats::HasAttributes() const {
    return std::ranges::all_of(attributes, &BoundedStat::IsSet);
}

void StaffStats::SetAttributeValue(StaffAttribute attribute, float value) {
    // Calls the base version on purpose: it rounds and clamps to 1 to 20 but ignores the ceiling,
    // which BoundedStat::SetValue would apply.
    GetAttribute(attribute).StatValue::SetValue(value);
}

void StaffStats::AddBonus(StaffAttribute attribute, float amount) {
    GetAttribute(attribute).AddBonus(amount);
}

// Adds to whatever bonus is there, so repeated calls accumulate: three calls with -4 leave -12.
void StaffStats::AddBonusAll(float amount) {
    for (BoundedStat& attribute : attributes) attribute.AddBonus(amount);
}

void StaffStats::ClearBonuses() {
    for (BoundedStat& attribute : attributes) attribute.ClearBonus();
}

int StaffStats::GetCappedValue() const {
    return cappedValue.GetRoundedValue();
}

void StaffStats::SetCappedValue(int value) {
    cappedValue.SetValue(static_cast<float>(value));
}

int StaffStats::GetCountsTotal() const {
    return counts.GetTotal();
}

void StaffStats::Randomise(bool junior, float level) {
    constexpr int kMostDesignBonuses = 3;
    for (BoundedStat& attribute : attributes) {
        // A candidate at level 0.5 is drawn around 10 with a deviation of 8. A junior at level 0
        // is drawn around 0 with a deviation of 2, and since draws are held to 1 and up, they land
        // near the bottom.
        attribute.RandomiseGaussian(BoundedStat::kMax * level, BoundedStat::kMax * (junior ? 0.1f : 0.4f));
        // Replaces the ceiling that the draw has just set, so it has to come after it.
        attribute.SetCount(BoundedStat::kMax);
    }

    counts.Reset();
    if (junior) {
        SetCappedValue(cappedValue.GetMin());
        categoryIndex = CarPartType::None;
    } else {
        cappedValue.RandomiseUniform();
        counts.AddRandom(kMostDesignBonuses);
        // The draw starts at None, so a candidate may have no speciality either.
        categoryIndex = static_cast<CarPartType>(RandomUtil::Range(ToInt(CarPartType::None), kCarPartTypeCount));
    }
}

void StaffStats::Serialise(Archive& archive) {
    archive("attributes", attributes)("counts", counts)("cappedValue", cappedValue)("factor", factor);
    archive.InRange("category", categoryIndex, CarPartType::None, kCarPartTypes.back());
}

}  // namespace undercut
