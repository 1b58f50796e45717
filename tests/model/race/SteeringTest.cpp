/*
 * Checks the steering pieces on their own: the shape of a lateral profile, the choice of a target
 * across the road from a desire and an obstruction profile, and the controller's output for an
 * error and a time step.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "model/race/steering/CarRaceState.h"
#include "model/race/steering/LateralPidController.h"
#include "model/race/steering/LateralProfile.h"

namespace undercut {

TEST(LateralProfile, APeakFallsToNothingAtBothEdges) {
    const struct {
        float position;
        std::array<float, 5> samples;
    } cases[] = {{0, {0, 0.5f, 1, 0.5f, 0}}, {1, {0, 0.25f, 0.5f, 0.75f, 1}}, {-1, {1, 0.75f, 0.5f, 0.25f, 0}}};
    for (const auto& [position, samples] : cases) {
        LateralProfile profile;
        profile.SetPeak(position, 1);
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(profile.Get(i), samples[i]) << position << " at " << i;
    }
}

TEST(Steering, ChoosesTheBestPlaceThatItCanReach) {
    const struct {
        const char* name;
        float offset, wish;
        std::optional<float> otherCar;
        float target;
    } cases[] = {
        {"alone, it keeps to the line", 0, 0, {}, 0},
        {"alone, it returns to the line", -0.9f, 0, {}, 0},
        {"it pulls out from behind a car", 0, 0.5f, 0.0f, 1},
        {"it does not cut across a car alongside", -0.5f, 1, 0.0f, -1},
    };
    for (const auto& c : cases) {
        LateralProfile desire, obstruction;
        desire.SetPeak(c.wish, 0.8f);
        // With no other car the obstruction profile stays as constructed, so only the wish and the
        // car's own offset count.
        if (c.otherCar) obstruction.Spread(*c.otherCar, 1, 0.157f, 0.1f);
        EXPECT_NEAR(CarRaceState::ChooseTarget(desire, obstruction, c.offset), c.target, 0.005f) << c.name;
    }
}

TEST(LateralPidController, IgnoresAPauseAndDoesNotWindUp) {
    LateralPidController controller;
    EXPECT_EQ(controller.Step(5, 0), 0);
    // An error of 0 would still give some output here if the 5 of the paused step had been stored.
    EXPECT_EQ(controller.Step(0, 1), 0);

    for (int i = 0; i < 100; ++i) controller.Step(1, 1);
    // After 101 equal steps the output is 110, so the accumulated part has stopped at a ceiling.
    EXPECT_FLOAT_EQ(controller.Step(1, 1), 20 + 90);
}

}  // namespace undercut
