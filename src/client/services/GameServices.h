#pragma once

#include <string>

#include "base/Service.h"
#include "client/services/GameServiceBase.h"

namespace undercut {

std::string TextKeyOf(Achievement achievement);

/// The game's one front to achievements and leaderboards. It holds both kinds of service and, once activated, sends
/// every request to the one in use; until then requests are dropped.
class GameServices : public AchievementSink, public Trackable {
public:
    explicit GameServices(const std::filesystem::path& dataDirectory);

    /// Signs the player in.
    void Activate();
    /// Sends every request to the alternative service from now on, and connects it. Only the developer panel does.
    void UseBridge();
    /// Before activation, the service that activation chooses.
    GameServiceBase& GetCurrent() { return current ? *current : gameCenter; }

    void UnlockAchievement(Achievement achievement) override {
        if (current) current->UnlockAchievement(achievement);
    }
    bool IsAchievementUnlocked(Achievement achievement) const override {
        return current && current->IsAchievementUnlocked(achievement);
    }
    bool ReportScore(Leaderboard leaderboard, std::int64_t amount) override {
        return current && current->AddScore(leaderboard, amount);
    }
    bool ReportPlayerLevel(Leaderboard leaderboard, std::int64_t score) override {
        return current && current->SubmitScore(leaderboard, score);
    }
    void AddAchievementProgress(Achievement achievement, float percent) {
        if (current) current->AddAchievementProgress(achievement, percent);
    }
    void SetAchievementProgress(Achievement achievement, float percent) {
        if (current) current->SetAchievementProgress(achievement, percent);
    }
    void ResetAchievements() {
        if (current) current->ResetAchievements();
    }
    GameServiceKind GetServiceKind() const { return current ? current->GetServiceKind() : gameCenter.GetServiceKind(); }

    /// The player's score as the platform holds it; 0 for none.
    std::int64_t GetScore(Leaderboard leaderboard) const { return platform.GetScore(leaderboard); }

    // The platform's views; each tells a player who is not signed in so instead.
    void ShowAchievements();
    void ShowLeaderboards();
    void ShowLeaderboard(Leaderboard leaderboard);

private:
    bool CheckSignedIn() const;
    void ShowScores(const std::vector<Leaderboard>& leaderboards);

    LocalPlatform platform;
    GameCenterGameService gameCenter{platform};
    BridgeGameService bridge{platform};  // The alternative; the player never chooses it.
    Ref<GameServiceBase> current;
    Service<AchievementSink> service{*this};
};

}  // namespace undercut
