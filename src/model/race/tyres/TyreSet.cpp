/*
 * Models the wear of one set of tyres and looks up the fixed traits of its compound. Wear is held
 * as a single condition from 1 down to 0; the distances of the three phases add up to the set's
 * life, which converts metres into condition and back. The phase, the cliff and the remaining
 * distances are derived from the condition on demand, so nothing needs refreshing after wear. Tick
 * only handles what follows once the condition is zero.
 */
#include "model/race/tyres/TyreSet.h"

#include "base/Archive.h"
#include "base/Math.h"
#include "base/MathUtility.h"
#include "model/race/tuning/DesignData.h"
#include "text/Localisation.h"

#include <algorithm>
#include <array>

namespace undercut {

namespace {

struct CompoundRow {
    const char* nameKey;
    const char* shortName;
    TyreTread tread;
    float red, green, blue;  // 0 to 255.
    float value;
    std::array<float, 3> levels;  // By LevelKind.
};

// RowOf indexes this table by the compound's numeric value, so the rows must stay in the order of
// the enum.
constexpr std::array<CompoundRow, kTyreCompoundCount> kCompoundRows{{
    {"QZR_Simulation_TyreCompoundType_UltraSofts", "US", TyreTread::Slick, 172, 82, 159, 0.16f, {0.9f, 0.05f, 0.05f}},
    {"QZR_Simulation_TyreCompoundType_SuperSofts", "SS", TyreTread::Slick, 234, 85, 72, 0.36f, {0.74f, 0.05f, 0.05f}},
    {"QZR_Simulation_TyreCompoundType_Softs", "S", TyreTread::Slick, 234, 214, 65, 0.48f, {0.68f, 0.05f, 0.05f}},
    {"QZR_Simulation_TyreCompoundType_Mediums", "M", TyreTread::Slick, 203, 203, 203, 0.6f, {0.5f, 0.05f, 0.05f}},
    {"QZR_Simulation_TyreCompoundType_Hards", "H", TyreTread::Slick, 238, 102, 56, 0.8f, {0.4f, 0.05f, 0.05f}},
    {"QZR_Simulation_TyreCompoundType_Inters", "I", TyreTread::Light, 134, 206, 71, 0.8f, {0.1f, 0.9f, 0.4f}},
    {"QZR_Simulation_TyreCompoundType_Wets", "W", TyreTread::Heavy, 78, 147, 208, 0.8f, {0.01f, 0.5f, 0.9f}},
}};

const CompoundRow& RowOf(TyreCompoundType compound) {
    return kCompoundRows.at(static_cast<std::size_t>(compound));
}

}  // namespace

const char* TextKeyOf(TyreCompoundType compound) {
    return RowOf(compound).nameKey;
}

void TyrePhase::Serialise(Archive& archive) {
    archive("timeCost", timeCost)("distance", distance);
}

std::shared_ptr<TyreSet> TyreSet::Create(TyreCompoundType compound) {
    // The range test comes first because RowOf throws for a compound outside the table. A negative
    // value turns into a huge unsigned one and fails the test too.
    return static_cast<std::size_t>(compound) < kCompoundRows.size() ? std::make_shared<TyreSet>(compound) : nullptr;
}

Color TyreSet::GetColour(TyreCompoundType compound) {
    const CompoundRow& row = RowOf(compound);
    return {row.red / 255, row.green / 255, row.blue / 255, 1};
}

TyreTread TyreSet::GetTreadType(TyreCompoundType compound) {
    return RowOf(compound).tread;
}

std::string TyreSet::GetName(TyreCompoundType compound) {
    return Localisation::GetRawText(TextKeyOf(compound));
}

std::string_view TyreSet::GetShortName(TyreCompoundType compound) {
    return RowOf(compound).shortName;
}

float TyreSet::GetLevel(TyreCompoundType compound, LevelKind kind) {
    return RowOf(compound).levels.at(static_cast<std::size_t>(kind));
}

float TyreSet::GetCompoundValue() const {
    return RowOf(compound).value;
}

const TyreCompoundSettings& TyreSet::GetSettings() const {
    return DesignData::Current().Tyre.GetCompound(compound);
}

void TyreSet::Tick(float seconds) {
    if (!MathUtility::IsZero(condition)) return;
    zeroConditionTime += seconds;
    // The comparison is strict: at exactly 60 seconds the set still survives.
    destroyed = zeroConditionTime > kDestroyDelay;
}

void TyreSet::SetCondition(float value) {
    // Wear passes through here, so wearing a set by more than it has left stops at 0.
    condition = Math::Clamp01(value);
}

void TyreSet::Wear(float amount) {
    SetCondition(condition - amount);
}

void TyreSet::WearByDistance(float metres) {
    Wear(GetWearOver(metres));
}

float TyreSet::GetWearOver(float metres) const {
    const float life = GetLife();
    // A set with empty phases has no life to divide by and loses its whole condition at once.
    // Otherwise 6,000 m on a life of 30,000 m costs 0.2.
    return life > 0 ? metres / life : 1;
}

float TyreSet::GetLife() const {
    return lowPhase.distance + mediumPhase.distance + highPhase.distance;
}

float TyreSet::GetRemainingDistance() const {
    return GetLife() * std::max(0.0f, condition - kFinishedCondition);
}

float TyreSet::GetRemainingDistanceRaw() const {
    return GetLife() * condition;
}

float TyreSet::GetDistanceToCliff() const {
    // With a life of 30,000 m, a condition of 0.5 and a cliff at 0.1, 12,000 m are left.
    return GetLife() * std::max(0.0f, condition - GetSettings().CliffCondition);
}

bool TyreSet::IsInLowPhase() const {
    return GetLife() * (1 - condition) > highPhase.distance + mediumPhase.distance;
}

bool TyreSet::IsPastCliff() const {
    return IsPastCliffAt(condition);
}

bool TyreSet::IsPastCliffAt(float atCondition) const {
    // The zero test puts a worn-out set past its cliff whatever CliffCondition the tuning gives.
    return MathUtility::IsZero(atCondition) || atCondition <= GetSettings().CliffCondition;
}

float TyreSet::GetCurrentPhaseCost() const {
    return GetPhaseCostAt(condition);
}

float TyreSet::GetPhaseCostAt(float atCondition) const {
    // With phases of 10, 20 and 10 km, a condition of 0.7 means 12 km worn and the medium cost. A
    // set exactly on a boundary already pays for the next phase.
    const float worn = GetLife() * (1 - atCondition);
    if (worn < highPhase.distance) return highPhase.timeCost;
    return worn < highPhase.distance + mediumPhase.distance ? mediumPhase.timeCost : lowPhase.timeCost;
}

float TyreSet::GetWeatherCost(SkyLevel sky) const {
    const WeatherTyrePerformanceSettings& costs = GetSettings().WeatherTyrePerformance;
    switch (sky) {
        case SkyLevel::Clear: return costs.Clear;
        case SkyLevel::Cloudy: return costs.Cloudy;
        case SkyLevel::Overcast: return costs.Overcast;
        case SkyLevel::Stormy: return costs.Stormy;
    }
    return 0;
}

float TyreSet::PredictCost(float metres, float lapMetres) const {
    float cost = 0;
    float predicted = condition;
    // A part lap counts as a whole one: 12 km on a 5 km lap is charged as 3 laps.
    for (int laps = Math::CeilToInt(metres / lapMetres); laps > 0; --laps) {
        // Wear is taken off before the charge, so each lap is priced at the condition in which it
        // ends. The prediction runs on a local copy, at a wear rate of 1, and leaves the set
        // untouched.
        predicted = Math::Clamp01(predicted - GetWearOver(lapMetres));
        cost += GetPhaseCostAt(predicted);
        if (IsPastCliffAt(predicted)) cost += GetSettings().CliffConditionTimeCost;
    }
    return cost;
}

int TyreSet::GetConditionBand(float value) {
    constexpr std::array kBandFloors{0.9f, 0.74f, 0.68f, 0.5f, 0.4f, 0.1f};
    // The band is the number of floors above the value: 0.7 lies below 0.9 and 0.74 and gets band
    // 2, while a value equal to a floor stays in the better band.
    return static_cast<int>(std::ranges::count_if(kBandFloors, [value](float floor) { return value < floor; }));
}

int TyreSet::GetCompoundColourBand() const {
    // The floors equal the dry levels of the first six compounds in kCompoundRows, which gives
    // each of the seven compounds its own band. Changing one list without the other would break
    // that.
    return GetConditionBand(GetLevel(LevelKind::Dry));
}

std::string TyreSet::GetConditionText() const {
    // A shown percentage rounds halves up.
    return std::to_string(Math::FloorToInt(condition * 100 + 0.5f)) + "%";
}

void TyreSet::Serialise(Archive& archive) {
    archive("highPhase", highPhase)("mediumPhase", mediumPhase)("lowPhase", lowPhase).Finite("condition", condition);
    archive("zeroConditionTime", zeroConditionTime)("destroyed", destroyed);
    archive.Enum("compound", compound, TyreCompoundType::Wets);
}

UNDERCUT_SAVED_TYPE(TyreSet);

}  // namespace undercut
