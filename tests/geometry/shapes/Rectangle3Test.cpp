/*
 * Builds rectangles in space from three successive corners and checks the derived frame, the
 * vertices and the distance to a point, for a proper rectangle and for one that has collapsed to a
 * segment.
 */
#include <gmock/gmock.h>

#include "geometry/shapes/Rectangle3.h"

namespace undercut::geometry {
namespace {

TEST(Rectangle3, FromThreeCornersInARow) {
    const Rectangle3 rectangle = Rectangle3::CreateFromCornerPoints({0, 0, 0}, {2, 0, 0}, {2, 1, 0});
    EXPECT_EQ(rectangle.center, Vector3(1, 0.5f, 0));
    EXPECT_EQ(rectangle.axis0, Vector3(1, 0, 0));
    EXPECT_EQ(rectangle.axis1, Vector3(0, 1, 0));
    EXPECT_EQ(rectangle.normal, Vector3(0, 0, 1));
    EXPECT_EQ(rectangle.extents, Vector2(1, 0.5f));
    EXPECT_THAT(rectangle.CalcVertices(),
                testing::ElementsAre(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 1, 0), Vector3(0, 1, 0)));
    // The point is 1 beyond the side at x = 2 and 4 above the plane, hence the root of 1 + 16.
    EXPECT_FLOAT_EQ(rectangle.GetDistance({3, 0.5f, 4}), std::sqrt(17.0f));
}

TEST(Rectangle3, EqualCornersLeaveAnAxisOut) {
    // The first side has no length, so its axis and the normal are zero. What remains is the
    // segment from y = 0 to y = 3, which is 2 away from y = 5.
    const Rectangle3 rectangle = Rectangle3::CreateFromCornerPoints({0, 0, 0}, {0, 0, 0}, {0, 3, 0});
    EXPECT_EQ(rectangle.axis0, Vector3());
    EXPECT_EQ(rectangle.normal, Vector3());
    EXPECT_EQ(rectangle.extents, Vector2(0, 1.5f));
    EXPECT_FLOAT_EQ(rectangle.GetDistance({0, 5, 0}), 2);
}

}  // namespace
}  // namespace undercut::geometry
