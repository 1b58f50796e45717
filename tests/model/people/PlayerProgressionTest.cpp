/*
 * Checks how experience points become levels, progress text and badge colours, and how gains are
 * announced and sent to the leaderboard up to the cap of 2,500,000. The static Award reaches the
 * local progression through the Service object, so that has to exist first.
 */
#include "model/people/player/PlayerProgression.h"

#include "support/model/RecordedAchievements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace undercut {
namespace {

TEST(PlayerProgression, LevelsFollowTheTableFromTheStart) {
    EXPECT_EQ(PlayerProgression().FormatCurrentProgress(), "0 / 500 (0%)");
    for (auto [points, level] : {std::pair{499, 1}, {500, 2}, {74'000, 20}, {1'999'999, 49}, {2'500'000, 50}}) {
        EXPECT_EQ(PlayerProgression::GetLevelForExperience(points), level) << points;
    }
    // The figures are those of the bar: the way from the level's start to its end.
    EXPECT_EQ(PlayerProgression::FormatProgress(5, 3'375), "375 / 1,500 (25%)");
    // Grouped as every other figure of the screen is, once a level is worth thousands.
    EXPECT_EQ(PlayerProgression::FormatProgress(30, 235'000), "35,000 / 50,000 (70%)");
}

TEST(PlayerProgression, ReportsEveryGainAndAnnouncesThemUpToTheCap) {
    RecordedAchievements services;
    PlayerProgression progression;
    const Service<PlayerProgression> service(progression);
    std::vector<std::int64_t> announced;
    const Connection connection =
        progression.experienceGained.Connect([&](int, std::int64_t before) { announced.push_back(before); });

    // Restored with false, these points are not announced. RaceCompleted then fills the last 50
    // and is announced with the total before it; Podium, at the cap, announces nothing.
    progression.AddExperience(ExperienceEvent::Restored, 2'499'950, false);
    PlayerProgression::Award(ExperienceEvent::RaceCompleted);
    PlayerProgression::Award(ExperienceEvent::Podium);

    EXPECT_EQ(services.scores[Leaderboard::Experience], 2'500'000);
    EXPECT_THAT(announced, testing::ElementsAre(2'499'950));

    progression.Reset();
    EXPECT_EQ(progression.FormatCurrentProgress(), "0 / 500 (0%)");
}

// Levels 10 and 20 go back to index 0, which level 11 then shares.
TEST(PlayerProgression, BadgeColoursRepeatEveryTenLevels) {
    for (auto [level, index] : {std::pair{1, 0}, {2, 1}, {9, 8}, {10, 0}, {11, 0}, {19, 8}, {20, 0}, {50, 0}}) {
        EXPECT_EQ(PlayerProgression::GetBadgeColourIndex(level), index) << level;
    }
}

}  // namespace
}  // namespace undercut
