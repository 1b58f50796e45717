/*
 * Passes achievements and scores on to the registered `AchievementSink`, looking it up afresh in
 * each call, so no pointer to it is kept here.
 */
#include "model/game/Achievements.h"

#include "base/Service.h"

namespace undercut {

void UnlockAchievement(Achievement achievement) {
    if (auto* sink = Service<AchievementSink>::Find()) sink->UnlockAchievement(achievement);
}

bool IsAchievementUnlocked(Achievement achievement) {
    const auto* sink = Service<AchievementSink>::Find();
    return sink && sink->IsAchievementUnlocked(achievement);
}

bool ReportScore(Leaderboard leaderboard, std::int64_t amount) {
    auto* sink = Service<AchievementSink>::Find();
    // False covers both a missing sink and a refused report; the caller cannot tell them apart.
    return sink && sink->ReportScore(leaderboard, amount);
}

bool ReportPlayerLevel(Leaderboard leaderboard, std::int64_t score) {
    auto* sink = Service<AchievementSink>::Find();
    return sink && sink->ReportPlayerLevel(leaderboard, score);
}

}  // namespace undercut
