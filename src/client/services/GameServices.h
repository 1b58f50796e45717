#pragma once

#include <string>

#include "base/Service.h"
#include "client/services/GameServiceBase.h"

namespace undercut {

std::string TextKeyOf(Achievement achievement);

/// The game's one front to achievements and leaderboards.
class GameServices : public AchievementSink, public Trackable {
public:
    explicit GameServices(const std::filesystem::path& dataDirectory);

    /// Signs the player in.
    void Activate();
    GameServiceBase& GetCurrent() { return gameCenter; }

    void UnlockAchievement(Achievement achievement) override { gameCenter.UnlockAchievement(achievement); }
    bool IsAchievementUnlocked(Achievement achievement) const override {
        return gameCenter.IsAchievementUnlocked(achievement);
    }
    bool AddScore(Leaderboard leaderboard, std::int64_t amount) override {
        return gameCenter.AddScore(leaderboard, amount);
    }
    bool SubmitScore(Leaderboard leaderboard, std::int64_t score) override {
        return gameCenter.SubmitScore(leaderboard, score);
    }

    // The platform's views; each tells a player who is not signed in so instead.
    void ShowAchievements();
    void ShowLeaderboards();
    void ShowLeaderboard(Leaderboard leaderboard);

private:
    bool CheckSignedIn() const;
    void ShowScores(const std::vector<Leaderboard>& leaderboards);

    LocalPlatform platform;
    GameCenterGameService gameCenter{platform};
    Service<AchievementSink> service{*this};
};

}  // namespace undercut
