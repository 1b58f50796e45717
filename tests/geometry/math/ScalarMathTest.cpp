/*
 * Checks scalar helpers against values worked out by hand: roots, blends, staggered animation
 * steps and coordinate conversions. The blends and steps are tested at and beyond the ends of
 * their ranges, where clamping decides the result. The three-dimensional conversions are tested by
 * converting there and back, so those checks do not depend on the order of the angles.
 */
#include <gmock/gmock.h>

#include "geometry/math/ScalarMath.h"

namespace undercut::geometry {
namespace {

using namespace ScalarMath;

TEST(ScalarMath, PowersAndRoots) {
    EXPECT_EQ(InvSqrt(0), 0);
    EXPECT_EQ(InvSqrt(4), 0.5f);
    EXPECT_NEAR(CubeRoot(8), 2, 1e-6);
    EXPECT_TRUE(std::isnan(CubeRoot(-8)));
    EXPECT_EQ(Cube(-3), -27);
}

TEST(ScalarMath, BlendsClampTheirParameter) {
    // Parameters 2 and -1 must act like 1 and 0. For SmoothLerp at 0.25, 3 * 0.0625 - 2 * 0.015625
    // = 0.15625, which over the range 0 to 10 gives 1.5625.
    const std::tuple<float (*)(float, float, float), float, float> cases[] = {
        {LerpClamped, 0.25f, 2.5f}, {SmoothLerp, 0.5f, 5}, {SinLerp, 2, 10},
        {CosLerp, -1, 0},           {SinLerp, 1, 10},      {CosLerp, 1, 10},
        {BounceLerp, 1, 10},        {BounceLerp, 0, 0},    {SmoothLerp, 0.25f, 1.5625f},
    };
    for (const auto& [blend, t, expected] : cases) EXPECT_NEAR(blend(0, 10, t), expected, 1e-5) << t;
    // The parameter 3 is clamped to 1 before the function sees it, so the blend ends at 4;
    // unclamped, it would be 2 + 2 * 9 = 20.
    EXPECT_EQ(FunctionLerp([](float u) { return u * u; }, 2, 4, 3), 4);
}

TEST(ScalarMath, OverlappedStepsSpreadTheObjectsEvenly) {
    // With overlap 0.5, three objects run over [0, 0.5], [0.25, 0.75] and [0.5, 1].
    const float starts[] = {0, 0.25f, 0.5f};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(OverlappedStep(starts[index], 0.5f, index, 3), 0) << index;
        EXPECT_NEAR(OverlappedStep(starts[index] + 0.25f, 0.5f, index, 3), 0.5f, 1e-6) << index;
        EXPECT_EQ(OverlappedStep(starts[index] + 0.5f, 0.5f, index, 3), 1) << index;
    }
    // Object 1 starts at 0.25 and runs for 0.5, so at 0.375 it is a quarter done, and smoothing
    // turns 0.25 into 0.15625.
    EXPECT_NEAR(SmoothOverlappedStep(0.375f, 0.5f, 1, 3), 0.15625f, 1e-6);
    // One object runs from the start; an animation of no length is a step where it starts.
    struct Case {
        float x, overlap;
        int index, count;
        float progress;
    };
    // With no overlap the middle of three objects starts at 0.5: just before, at 0.49, progress is
    // 0, and at 0.5 it is already 1. A count of 1 leaves no gaps to divide the range by, so it
    // needs its own treatment.
    const Case cases[] = {
        {0, 0.5f, 0, 1, 0},  {0.25f, 0.5f, 0, 1, 0.5f}, {0.5f, 0.5f, 0, 1, 1}, {0.2f, 0, 0, 1, 1},
        {0.49f, 0, 1, 3, 0}, {0.5f, 0, 1, 3, 1},        {0, 0, 0, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OverlappedStep(c.x, c.overlap, c.index, c.count), c.progress)
            << c.x << " " << c.overlap << " " << c.index << " of " << c.count;
    }
}

TEST(ScalarMath, PolarAnglesCoverTheFullCircle) {
    // Results hold the radius in x and the angle in radians in y. Angles run from 0 up to a full
    // turn, so (0, -1) gives three quarters of a turn and not a negative angle. The origin has no
    // direction and gets angle 0.
    const std::pair<Vector2, Vector2> cases[] = {
        {{0, 0}, {0, 0}},         {{1, 0}, {1, 0}},          {{0, 1}, {1, 1.5707964f}},
        {{-1, 0}, {1, Math::Pi}}, {{0, -1}, {1, 4.712389f}}, {{1, -1}, {std::sqrt(2.0f), 5.497787f}},
    };
    for (const auto& [point, polar] : cases) {
        const Vector2 result = CartesianToPolar(point);
        EXPECT_NEAR(result.x, polar.x, 1e-6) << point.x << " " << point.y;
        EXPECT_NEAR(result.y, polar.y, 1e-6) << point.x << " " << point.y;
    }
}

TEST(ScalarMath, CoordinateSystemsRoundTrip) {
    EXPECT_EQ(CartesianToSpherical({0, 0, 0}), Vector3());
    EXPECT_EQ(CartesianToSpherical({0, 1, 0}).z, 0);
    for (const Vector3 point : {Vector3(1, 2, 3), Vector3(-4, 0.5f, -1), Vector3(0, -2, 5)}) {
        const Vector3 spherical = CartesianToSpherical(point);
        EXPECT_LT((SphericalToCartesian(spherical.x, spherical.y, spherical.z) - point).Magnitude(), 1e-5f);
        const Vector3 cylindrical = CartesianToCylindrical(point);
        EXPECT_LT((CylindricalToCartesian(cylindrical.x, cylindrical.y, cylindrical.z) - point).Magnitude(), 1e-5f);
        EXPECT_GE(cylindrical.y, 0);
        EXPECT_LT(cylindrical.y, Math::TwoPi);
    }
    EXPECT_LT((PolarToCartesian(2, Math::Pi / 2) - Vector2(0, 2)).Magnitude(), 1e-6f);
}

}  // namespace
}  // namespace undercut::geometry
