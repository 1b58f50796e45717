#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace undercut {

/// The milestones that the player's career counters record for themselves.
enum class StatsAchievement { FirstWin = 0 };

/// Keeps the player's career statistics and milestones for the run. It reports nothing to any platform, and the game
/// reaches it as a `Service`, so a career without a window goes on without it.
class StatsService {
public:
    static constexpr int kAchievementCount = 17;
    static constexpr int kNone = kAchievementCount;  // No milestone is pending.

    /// The latest value of a statistic, such as "Wins"; 0 until first set.
    void SetValue(std::string_view name, int value);
    int GetValue(std::string_view name) const;

    /// Only the first unlock of an id records it.
    void UnlockAchievement(StatsAchievement id);
    bool IsAchievementUnlocked(StatsAchievement id) const;
    /// The last id that was unlocked, or `kNone`.
    int GetPending() const { return pending; }

    void RequestStore() { storeRequested = true; }
    bool IsStoreRequested() const { return storeRequested; }

private:
    void CommitPending();

    std::array<bool, kAchievementCount> unlocked{};
    int pending = kNone;
    bool storeRequested = false;
    std::map<std::string, int, std::less<>> values;
};

}  // namespace undercut
