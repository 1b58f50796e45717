#pragma once

#include <span>
#include <vector>

#include "model/ModelObject.h"

namespace undercut {

enum class GameCounter {
    UnreadFeedItems = 0,
    NewPartOffers = 1,
    NewStaffCandidates = 2,
    NewSponsorOffers0 = 3,
    NewSponsorOffers1 = 4,
    NewSponsorOffers2 = 5,
    NewSponsorOffers3 = 6,
    NewSponsorOffers4 = 7,
    NewSponsorOffers5 = 8,
    NewUpgradesTier0 = 9,
    NewUpgradesTier1 = 10,
    NewUpgradesTier2 = 11,
    NewMarketDrivers = 12,
};

/// Counts of the things that the player has not looked at yet, shown as badges on the menus.
class GameCounters : public ModelObject {
public:
    static constexpr int kCounterCount = 13;

    /// Adds, at zero, the counters that a loaded game lacks.
    void RestoreKeys();

    void Increment(GameCounter key);
    void Decrement(GameCounter key);
    void Set(GameCounter key, int value);
    void ResetCounter(GameCounter key);
    int GetValue(GameCounter key) const;
    int Sum(std::span<const GameCounter> keys) const;

    void Serialise(Archive& archive) override;

private:
    std::vector<int> counters = std::vector<int>(kCounterCount);
};

}  // namespace undercut
