#pragma once

#include "base/Signal.h"

#include <cstdint>
#include <string>

namespace undercut {

enum class ExperienceEvent {
    Restored = 0,  // The score read back at sign-in; the only event that uses the amount.
    RaceCompleted = 1,
    Podium = 2,
    DesignedPartFitted = 3,
    Promotion = 4,
    BestDriverAward = 5,
    BestTeamAward = 6,
    CarComparisonSeen = 7,
    TeamTitle = 8,
    RandomEventCompleted = 9,
};

/// The experience points of a level.
struct LevelRange {
    std::int64_t from = 0;
    std::int64_t to = 0;  // Exclusive.
};

/// The player's experience over all careers. It belongs to the application, which offers it as a Service.
class PlayerProgression {
public:
    static constexpr int kLevelCount = 50;

    /// Adds the event's points to the application's progression, if there is one.
    static void Award(ExperienceEvent event);
    void AddExperience(ExperienceEvent event, std::int64_t amount = 0, bool notify = true);
    void Reset();

    // Where the player stands
    std::int64_t GetExperience() const { return experience; }
    int GetLevel() const;
    float GetCurrentFraction() const;
    int GetCurrentPercent() const;
    std::string FormatCurrentProgress() const;

    // The levels
    static int GetLevelForExperience(std::int64_t points);
    static LevelRange GetLevelRange(int level);
    static float GetLevelFraction(int level, std::int64_t points);
    static std::string FormatProgress(int level, std::int64_t points);
    /// The level's entry in the palette's lists of badge colours and badge text colours.
    static int GetBadgeColourIndex(int level);

    /// Carries the level and the points from before the gain.
    Signal<int, std::int64_t> experienceGained;

private:
    std::int64_t experience = 0;
};

}  // namespace undercut
