#pragma once

#include "base/Color.h"
#include "model/ModelObject.h"
#include "model/race/tyres/TyreTypes.h"
#include "model/race/weather/WeatherTypes.h"

#include <memory>
#include <string>
#include <string_view>

namespace undercut {

class Archive;
struct TyreCompoundSettings;

/// One stretch of a tyre set's life.
struct TyrePhase {
    void Serialise(Archive& archive);

    float timeCost = 0;  // Seconds per lap.
    float distance = 0;  // Metres.
};

/// One set of tyres, which wears through a fresh, a middle and a worn phase and then falls off its cliff.
class TyreSet : public ModelObject {
public:
    /// The conditions for which the screens rate a compound.
    enum class LevelKind { Dry = 0, Damp = 1, Wet = 2 };

    /// The condition at which strategists count a set as finished.
    static constexpr float kFinishedCondition = 0.12f;
    /// The seconds that a set survives once it is worn out.
    static constexpr float kDestroyDelay = 60;

    TyreSet() = default;
    explicit TyreSet(TyreCompoundType type) : compound(type) {}
    /// A new set whose phases are still empty; null for an unknown compound.
    static std::shared_ptr<TyreSet> Create(TyreCompoundType compound);

    // The compound.
    static Color GetColour(TyreCompoundType compound);
    static TyreTread GetTreadType(TyreCompoundType compound);
    static std::string GetName(TyreCompoundType compound);
    /// One or two letters, the same in every language.
    static std::string_view GetShortName(TyreCompoundType compound);
    static float GetLevel(TyreCompoundType compound, LevelKind kind);
    Color GetColour() const { return GetColour(compound); }
    TyreTread GetTreadType() const { return GetTreadType(compound); }
    std::string GetName() const { return GetName(compound); }
    std::string_view GetShortName() const { return GetShortName(compound); }
    float GetLevel(LevelKind kind) const { return GetLevel(compound, kind); }
    float GetCompoundValue() const;
    const TyreCompoundSettings& GetSettings() const;

    // Wear.
    void Tick(float seconds);
    void SetCondition(float value);
    void Wear(float amount);
    void WearByDistance(float metres);

    // What is left, in metres.
    float GetLife() const;
    float GetLifeIn(float unitMetres) const { return GetLife() / unitMetres; }
    /// The distance until the set counts as finished.
    float GetRemainingDistance() const;
    /// The distance until the set is worn out.
    float GetRemainingDistanceRaw() const;
    /// The distance until the set falls off its cliff, at a wear rate of 1.
    float GetDistanceToCliff() const;
    bool IsInLowPhase() const;
    bool IsPastCliff() const;

    // Time costs, in seconds per lap.
    float GetCurrentPhaseCost() const;
    float GetWeatherCost(SkyLevel sky) const;
    /// The seconds that wear will cost over a distance, lap by lap.
    float PredictCost(float metres, float lapMetres) const;

    // For the screens.
    /// Which of the seven tyre colours of the palette shows a value from 0 to 1; band 0 is the best.
    static int GetConditionBand(float value);
    int GetCompoundColourBand() const;
    std::string GetConditionText() const;

    void Serialise(Archive& archive) override;

    TyreCompoundType compound = TyreCompoundType::SuperSofts;
    TyrePhase highPhase;  // Worn first.
    TyrePhase mediumPhase;
    TyrePhase lowPhase;
    float condition = 1;  // 1 new, 0 worn out.
    float zeroConditionTime = 0;
    bool destroyed = false;

private:
    float GetWearOver(float metres) const;
    float GetPhaseCostAt(float atCondition) const;
    bool IsPastCliffAt(float atCondition) const;
};

}  // namespace undercut
