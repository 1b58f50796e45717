/*
 * Stands in as the AchievementSink and keeps unlocks and scores in memory, where `signedIn`
 * decides whether scores are accepted.
 */
#pragma once

#include <map>
#include <vector>

#include "base/Lists.h"
#include "base/Service.h"
#include "model/game/Achievements.h"

namespace undercut {

/// Keeps the achievements and scores that the model reports while it lives.
class RecordedAchievements : public AchievementSink {
public:
    void UnlockAchievement(Achievement achievement) override { unlocked.push_back(achievement); }
    bool IsAchievementUnlocked(Achievement achievement) const override { return Contains(unlocked, achievement); }

    // Adds to the stored total: 300 and then 200 leave 500. Signed out, it returns false and the
    // total stays.
    bool ReportScore(Leaderboard leaderboard, std::int64_t amount) override {
        return ReportPlayerLevel(leaderboard, scores[leaderboard] + amount);
    }
    bool ReportPlayerLevel(Leaderboard leaderboard, std::int64_t score) override {
        if (signedIn) scores[leaderboard] = score;
        return signedIn;
    }

    bool signedIn = true;
    std::vector<Achievement> unlocked;  // Once for every report.
    std::map<Leaderboard, std::int64_t> scores;

private:
    // Declared last, so it is constructed after the data above and destroyed before it.
    Service<AchievementSink> service{*this};
};

}  // namespace undercut
