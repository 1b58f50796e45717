#pragma once

#include <cstdint>

namespace undercut {

enum class Achievement {
    // No rule of the game awards 0 to 2, and the list of achievements leaves them out.
    RaceCompleted = 0,
    RaceWon = 1,
    PolePosition = 2,
    SeasonCompleted = 3,
    Promoted = 4,
    ScoutingVisited = 5,
    ProspectChosen = 6,
    ProspectSeen = 7,
    DriversChampion = 8,
    PartDesigned = 9,
    BestPartDesigned = 10,
    PartBought = 11,
    BestCarBuilt = 12,
    UpgradeCompleted = 13,
    UpgradeTierCompleted = 14,
    EventAnswered = 15,
    Tier2Champions = 16,
    Tier1Champions = 17,
    Tier0Champions = 18,
    FiveTitles = 19,
};
inline constexpr int kAchievementCount = 20;
inline constexpr Achievement kFirstAwardedAchievement = Achievement::SeasonCompleted;

enum class Leaderboard {
    Tier0Titles = 0,
    Tier1Titles = 1,
    Tier2Titles = 2,
    PlayTime = 3,  ///< Whole seconds.
    Experience = 4,
};
inline constexpr int kLeaderboardCount = 5;

/// Where the rules of the game report achievements and scores; the client provides it as a service.
class AchievementSink {
public:
    virtual ~AchievementSink() = default;

    virtual void UnlockAchievement(Achievement achievement) = 0;
    virtual bool IsAchievementUnlocked(Achievement achievement) const = 0;
    /// Adds to the player's score; false when the report was refused.
    virtual bool ReportScore(Leaderboard leaderboard, std::int64_t amount) = 0;
    /// Offers a score that replaces a lower one; false when the report was refused.
    virtual bool ReportPlayerLevel(Leaderboard leaderboard, std::int64_t score) = 0;
};

// These forward to the service, and do nothing (or answer false) when there is none.
void UnlockAchievement(Achievement achievement);
bool IsAchievementUnlocked(Achievement achievement);
bool ReportScore(Leaderboard leaderboard, std::int64_t amount);
bool ReportPlayerLevel(Leaderboard leaderboard, std::int64_t score);

}  // namespace undercut
