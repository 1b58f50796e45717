/*
 * Stores career values by name and milestones as flags by index; an unlock goes through `pending`,
 * which keeps the last id after the flag is set.
 */
#include "model/game/StatsService.h"

#include "base/Lists.h"

namespace undercut {

void StatsService::SetValue(std::string_view name, int value) {
    values.insert_or_assign(std::string(name), value);
}

int StatsService::GetValue(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

void StatsService::UnlockAchievement(StatsAchievement id) {
    if (IsAchievementUnlocked(id)) return;
    pending = ToInt(id);
    CommitPending();
}

bool StatsService::IsAchievementUnlocked(StatsAchievement id) const {
    return At(unlocked, ToInt(id));
}

void StatsService::CommitPending() {
    // `kNone` equals the size of the array, one past its last index, so it must not reach `At`.
    if (pending != kNone) At(unlocked, pending) = true;
}

}  // namespace undercut
