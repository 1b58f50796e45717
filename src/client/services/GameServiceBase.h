#pragma once

#include "base/Signal.h"
#include "client/services/LocalPlatform.h"

namespace undercut {

enum class GameServiceKind { GameCenter = 0, Bridge = 1 };

/// The rules of reporting to a platform. Until the player is signed in, reports are dropped.
class GameServiceBase : public Trackable {
public:
    explicit GameServiceBase(LocalPlatform& platform) : platform(platform) {}

    /// Signs in, and then restores the player's experience from its leaderboard, as far as it is missing.
    void Initialise();
    bool IsSignedIn() const { return platform.IsAuthenticated(); }
    virtual GameServiceKind GetServiceKind() const = 0;

    bool AddScore(Leaderboard leaderboard, std::int64_t amount);
    /// A lower score than the one held is accepted and not reported.
    bool SubmitScore(Leaderboard leaderboard, std::int64_t score);

    void AddAchievementProgress(Achievement achievement, float percent) {
        ReportAchievement(achievement, false, false, percent);
    }
    void SetAchievementProgress(Achievement achievement, float percent) {
        ReportAchievement(achievement, false, true, percent);
    }
    void UnlockAchievement(Achievement achievement);
    /// Completes an achievement, or sets its progress to `percent` (absolute) or adds `percent` to it, in 0 to 100.
    /// Once complete it stays as it is; completing it raises `achievementCompleted`.
    void ReportAchievement(Achievement achievement, bool complete, bool absolute, float percent);
    bool IsAchievementUnlocked(Achievement achievement) const;
    void ResetAchievements() { platform.ResetAchievements(); }

    Signal<> signedIn;
    Signal<Achievement> achievementCompleted;

protected:
    virtual void OnSignedIn() {}
    virtual void OnSignInFailed() = 0;

private:
    LocalPlatform& platform;
};

/// The service in use. It fails quietly, and says so when the player asks for one of its views.
class GameCenterGameService : public GameServiceBase {
public:
    using GameServiceBase::GameServiceBase;
    GameServiceKind GetServiceKind() const override { return GameServiceKind::GameCenter; }

protected:
    void OnSignInFailed() override;
};

/// The alternative, which tells the player of a failed sign-in at once.
class BridgeGameService : public GameServiceBase {
public:
    enum class ConnectionState { Disconnected = 0, Connecting = 1, Failed = 2, Connected = 3 };

    using GameServiceBase::GameServiceBase;
    GameServiceKind GetServiceKind() const override { return GameServiceKind::Bridge; }

    /// Signs in, unless that is already under way.
    void Connect();
    ConnectionState GetConnectionState() const { return connectionState; }

protected:
    void OnSignedIn() override { connectionState = ConnectionState::Connected; }
    void OnSignInFailed() override;

private:
    ConnectionState connectionState = ConnectionState::Disconnected;
};

}  // namespace undercut
