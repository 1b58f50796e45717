#pragma once

#include "model/race/costs/CarTimeCostBase.h"
#include "model/race/tyres/TyreTypes.h"

namespace undercut {

/// Wears the fitted tyres and charges for their wear, their cliff and a tread that does not suit the track.
class TyreTimeCost : public CarTimeCostBase {
public:
    /// How well a tread works in a depth of water: 1 inside its window, falling steeply to 0 outside.
    static float GetTreadPerformance(TyreTread tread, float water);
    /// The tread that loses the least time from now on, or the first to be clearly ahead.
    static TyreTread ChooseBestTread();

    float GetCurrentTreadPerformance() const;

    void UpdateCost() override;

private:
    float GetWearDistance(TyreTread tread, float water) const;
};

}  // namespace undercut
