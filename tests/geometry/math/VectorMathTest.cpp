/*
 * Pins down the sign, tie and tolerance conventions of the vector helpers, and checks that log
 * calls land in the right list. Exact comparisons are used where the inputs allow them, and random
 * unit vectors with tolerances cover the general case of building a basis. LogCapture has to exist
 * before the logger is called, since the test reads the messages from it.
 */
#include <gmock/gmock.h>

#include "base/XorShiftRandom.h"
#include "geometry/math/GeometryLogger.h"
#include "geometry/math/VectorMath.h"
#include "support/base/LogCapture.h"

namespace undercut::geometry {
namespace {

using namespace VectorMath;

TEST(VectorMath, PlanarProducts) {
    // Perp maps (x, y) to (y, -x), a clockwise quarter turn. DotPerp is therefore positive when
    // the second vector lies counterclockwise from the first.
    EXPECT_EQ(Perp({1, 0}), Vector2(0, -1));
    EXPECT_EQ(DotPerp({1, 0}, {0, 1}), 1);
    EXPECT_EQ(DotPerp({0, 1}, {1, 0}), -1);
}

TEST(VectorMath, NormalizeTurnsShortVectorsToZero) {
    Vector2 v(3, 4);
    EXPECT_EQ(Normalize(v), 5);
    EXPECT_NEAR(v.x, 0.6f, 1e-7);
    EXPECT_NEAR(v.y, 0.8f, 1e-7);
    Vector2 tiny(1e-6f, 0);
    // A vector below the default tolerance is set to zero and reports length 0, so callers can
    // test the return value before using the direction.
    EXPECT_EQ(Normalize(tiny), 0);
    EXPECT_EQ(tiny, Vector2());
    Vector3 exact(0, 0, 0.5f);
    // A length equal to the tolerance is still normalized; only shorter vectors are zeroed.
    EXPECT_EQ(Normalize(exact, 0.5f), 0.5f);
    EXPECT_EQ(exact, Vector3(0, 0, 1));
    EXPECT_EQ(UnitCross({1, 2, 3}, {2, 4, 6}), Vector3());
}

TEST(VectorMath, CompleteBasisMakesARightHandedFrame) {
    Vector3 u, v;
    CompleteBasis(u, v, {0, 0, 1});
    EXPECT_EQ(u, Vector3(-1, 0, 0));
    EXPECT_EQ(v, Vector3(0, -1, 0));
    CompleteBasis(u, v, {0, 1, 0});
    EXPECT_EQ(u, Vector3(0, 0, -1));
    EXPECT_EQ(v, Vector3(-1, 0, 0));

    XorShiftRandom random(7);
    for (int i = 0; i < 200; ++i) {
        const Vector3 w = random.PointOnSphere(1);
        CompleteBasis(u, v, w);
        EXPECT_NEAR(u.Magnitude(), 1, 1e-5);
        EXPECT_NEAR(v.Magnitude(), 1, 1e-5);
        EXPECT_NEAR(Dot(u, w), 0, 1e-5);
        EXPECT_NEAR(Dot(v, w), 0, 1e-5);
        // The cross product of u and v must point along w; a left-handed frame would give -1 here
        // while passing the four checks above.
        EXPECT_NEAR(Dot(Cross(u, v), w), 1, 1e-5);
    }
}

TEST(VectorMath, ProjectionPlaneDropsTheDominantCoordinate) {
    // The largest coordinate by absolute value is dropped, so -3 outweighs 2. When all three are
    // equal, x is the one dropped.
    const std::pair<Vector3, ProjectionPlane> cases[] = {{{1, 1, 1}, ProjectionPlane::YZ},
                                                         {{0, 0, 1}, ProjectionPlane::XY},
                                                         {{0, 2, 1}, ProjectionPlane::XZ},
                                                         {{-3, 2, 1}, ProjectionPlane::YZ}};
    for (const auto& [normal, plane] : cases) EXPECT_EQ(GetProjectionPlane(normal), plane) << ToString(normal);
    const Vector3 p(1, 2, 3);
    EXPECT_EQ(ToVector2(p, ProjectionPlane::XY), Vector2(1, 2));
    EXPECT_EQ(ToVector2(p, ProjectionPlane::XZ), Vector2(1, 3));
    EXPECT_EQ(ToVector2(p, ProjectionPlane::YZ), Vector2(2, 3));
    EXPECT_EQ(ToVector3({1, 2}), Vector3(1, 2, 0));
}

TEST(GeometryLogger, PassesEachLevelToTheLog) {
    LogCapture log;
    GeometryLogger::Info("info");
    GeometryLogger::Warning("warning");
    GeometryLogger::Error("error");
    // Contains tolerates other messages in this list, while the warnings and errors must hold
    // exactly one entry.
    EXPECT_THAT(log.messages, testing::Contains("info"));
    EXPECT_THAT(log.warnings, testing::ElementsAre("warning"));
    EXPECT_THAT(log.errors, testing::ElementsAre("error"));
}

}  // namespace
}  // namespace undercut::geometry
