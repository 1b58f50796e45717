#pragma once

#include "model/race/costs/CarTimeCostBase.h"
#include "model/race/tyres/TyreTypes.h"

namespace undercut {

class TyreSet;

/// Wears the fitted tyres and charges for their wear, their cliff and a tread that does not suit the track.
class TyreTimeCost : public CarTimeCostBase {
public:
    /// How well a tread works in a depth of water: 1 inside its window, falling steeply to 0 outside.
    static float GetTreadPerformance(TyreTread tread, float water);
    /// The tread that loses the least time from now on, or the first to be clearly ahead.
    static TyreTread ChooseBestTread();

    float GetCurrentTreadPerformance() const;
    /// Metres of wear per metre driven just now: the driving style, doubled for a wet tread on a dry track.
    float GetWearRate(const TyreSet& tyres) const;
    /// The wear rate that the pit screens reckon with: the car's own, until the car takes the flag. Its cool-down
    /// pace says nothing of how long a set lasts, so from then on the rate it raced at holds.
    float GetForecastWearRate(const TyreSet& tyres) const;
    /// The laps a set would run at the forecast wear rate before it falls off its cliff. The set wears by the same
    /// rate, so this is the estimate that the pit screen gives.
    float EstimateLapsToCliff(const TyreSet& tyres) const;
    /// Keeps the forecast at the driving style of the moment; called as the car finishes.
    void HoldForecast();

    void UpdateCost() override;
    void Serialise(Archive& archive) override;

private:
    float GetWearDistance(const TyreSet& tyres) const;
    float GetWrongTreadFactor(const TyreSet& tyres) const;

    float heldStyleWearRate = 0;  // The driving style's rate when the car finished; 0 until it has.
};

}  // namespace undercut
