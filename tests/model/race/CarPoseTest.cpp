#include <gtest/gtest.h>

#include "model/race/cars/CarFootprint.h"
#include "model/race/cars/CarTransformState.h"

namespace undercut {
namespace {

constexpr float kCarRadius = 4.4f;

TEST(CarFootprintTest, CarsTouchWithinTheRootOfTheirSummedSquaredRadii) {
    struct Case {
        float apart;
        bool overlapping;
    };
    // The root of 2 x 4.4 squared is 6.22 m; the summed radii, 8.8 m, would make every close pair touch.
    for (const Case& test : {Case{6.0f, true}, Case{6.2f, true}, Case{6.3f, false}, Case{8.0f, false}}) {
        SCOPED_TRACE(test.apart);
        const FootprintOverlap overlap = CarFootprint::Overlap({{0, 0}, kCarRadius}, {{0, test.apart}, kCarRadius});
        EXPECT_EQ(overlap.overlapping, test.overlapping);
        if (!test.overlapping) {
            EXPECT_EQ(overlap.penetration, Vector2());
        }
    }
}

TEST(CarFootprintTest, PenetrationIsTheExcessAlongTheLineOfCentres) {
    // 36 - 38.72 = -2.72, pointing from the second car back towards the first.
    const FootprintOverlap overlap = CarFootprint::Overlap({{1, 1}, kCarRadius}, {{7, 1}, kCarRadius});
    EXPECT_NEAR(overlap.penetration.x, -2.72f, 1e-4f);
    EXPECT_EQ(overlap.penetration.y, 0);
}

TEST(CarTransformStateTest, TheSideIsToTheLeftOfTheDirectionOnceTurned) {
    CarTransformState state;
    EXPECT_EQ(state.GetForward(), Vector3(0, 0, 1));
    EXPECT_EQ(state.GetSide(), Vector3(1, 0, 0));

    state.SetForward({0, 0, 2});
    EXPECT_EQ(state.GetForward(), Vector3(0, 0, 1));
    EXPECT_EQ(state.GetSide(), Vector3(-1, 0, 0));
}

}  // namespace
}  // namespace undercut
