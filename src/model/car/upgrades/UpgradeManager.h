#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/ModelObject.h"
#include "model/car/upgrades/UpgradeId.h"
#include "model/game/GameCounters.h"

namespace undercut {

enum class UpgradeStatus { Locked = 0, Available = 1, InProgress = 2, Completed = 3 };

/// How far the player has got with one upgrade.
struct UpgradeState {
    void Serialise(Archive& archive);

    UpgradeStatus status = UpgradeStatus::Locked;
    int weeksRemaining = 0;  // Only race weeks count.
};

/// The player's progress through the upgrade tree.
class UpgradeManager : public ModelObject {
public:
    void Initialise();

    static int GetTierOfUpgrade(UpgradeId id);
    /// The badge that counts a tier's newly available upgrades.
    static GameCounter GetTierCounterKey(int tier);
    static std::string GetTierIconName(int tier);

    // Queries.
    bool IsCompleted(UpgradeId id) const;
    UpgradeStatus GetStatus(UpgradeId id) const;
    int GetWeeksRemaining(UpgradeId id) const;
    /// 0 to 1, for one that is being built.
    float GetProgress(UpgradeId id) const;
    bool IsAnyInProgress() const;
    bool IsGroupInProgress(int tier) const;
    std::vector<UpgradeId> GetInProgress() const;
    int CountCompleted() const;
    /// How many of the tier's `kUpgradesPerTier` are built.
    int GetTierProgress(int tier) const;
    bool IsTierComplete(int tier) const;
    /// Whether closing the feed post about the finished upgrade leads to the upgrade screen.
    static bool ShouldLinkCompletionPost(UpgradeId id);

    // Building. A tier builds one upgrade at a time.
    bool CanBuy(UpgradeId id) const;
    /// Asks the player to confirm the price, then starts the work.
    void Buy(UpgradeId id, std::function<void()> onStarted);
    void StartUpgrade(UpgradeId id, int weeks);
    void AdvanceWeek();
    void FinishAllInProgress();
    /// Completes an upgrade at once, without opening up the ones behind it.
    void CompleteUpgrade(UpgradeId id);
    void CompleteAll();

    /// True once for each upgrade that was built week by week, so that a screen can celebrate it.
    bool TakeRecentlyCompleted(UpgradeId id);
    /// Upgrades completed this season.
    int GetCompletedCount() const { return completedCount; }
    void ResetCompletedCount() { completedCount = 0; }

    void Serialise(Archive& archive) override;

private:
    static bool HasState(UpgradeId id);
    void MakeAvailable(UpgradeId id);
    void MakeUnlocksAvailable(UpgradeId completed);
    void Complete(UpgradeId id);

    std::array<UpgradeState, kUpgradeCount> states;
    std::vector<UpgradeId> recentlyCompleted;
    int completedCount = 0;
};

}  // namespace undercut
