#pragma once

#include <array>
#include <filesystem>
#include <functional>

#include "base/Ref.h"
#include "model/game/Achievements.h"

namespace undercut {

class Archive;

/// The player's account, kept in the data directory: scores and achievements. It answers a frame later, as a
/// remote service would.
class LocalPlatform : public Trackable {
public:
    static constexpr float kComplete = 100;  // Percent.

    explicit LocalPlatform(std::filesystem::path file) : file(std::move(file)) {}

    /// Fails when the account's file is damaged, which is then set aside so that the next run starts afresh.
    void Authenticate(std::function<void(bool succeeded)> onDone);
    bool IsAuthenticated() const { return authenticated; }

    std::int64_t GetScore(Leaderboard leaderboard) const;
    void ReportScore(Leaderboard leaderboard, std::int64_t score);
    float GetProgress(Achievement achievement) const;
    void SubmitAchievement(Achievement achievement, float percent);
    void ResetAchievements();

    void Serialise(Archive& archive);

private:
    bool Read();
    void Write();

    std::filesystem::path file;
    bool authenticated = false;
    std::array<std::int64_t, kLeaderboardCount> scores{};
    std::array<float, kAchievementCount> progress{};
};

}  // namespace undercut
