#include <gtest/gtest.h>

#include <array>
#include <random>
#include <tuple>
#include <type_traits>

#include "geometry/intersection/ExactClip.h"
#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/Intersection3.h"

// Lines, rays and segments between points of a whole-number grid, against boxes with their corners on it. Many of
// them only touch a box, at a corner, along an edge or with an end on a face, which exact arithmetic decides; the
// rounding of their unit directions must not.
namespace undercut::geometry {
namespace {

using testing::ExactStretch;
using testing::Fraction;
using testing::Reach;

/// What the component from `from` through `to` has in common with the box [lo, hi], by exact clipping.
template <size_t N>
IntersectionType ExactMeeting(const std::array<int, N>& from, const std::array<int, N>& to,
                              const std::array<int, N>& lo, const std::array<int, N>& hi, Reach reach) {
    ExactStretch stretch(reach);
    for (size_t i = 0; i < N; ++i) {
        const int step = to[i] - from[i];
        if (step == 0) {
            if (from[i] < lo[i] || from[i] > hi[i]) return IntersectionType::Empty;
            continue;
        }
        Fraction enter{lo[i] - from[i], step}, leave{hi[i] - from[i], step};
        if (step < 0) {
            enter = {from[i] - lo[i], -step};
            leave = {from[i] - hi[i], -step};
            std::swap(enter, leave);
        }
        stretch.RaiseFirst(enter);
        stretch.LowerLast(leave);
    }
    return stretch.GetMeeting();
}

template <class V, size_t N>
V ToVector(const std::array<int, N>& p) {
    V v;
    for (size_t i = 0; i < N; ++i) v[static_cast<int>(i)] = static_cast<float>(p[i]);
    return v;
}

/// Runs `check` on many placements of a component and a box in the grid from -3 to 3, with what they share.
template <size_t N, class Check>
void ForGridPlacements(Check check) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-3, 3);
    for (int trial = 0; trial < 3000; ++trial) {
        std::array<int, N> from, to, lo, hi;
        for (size_t i = 0; i < N; ++i) {
            from[i] = coordinate(random);
            to[i] = coordinate(random);
            lo[i] = coordinate(random);
            hi[i] = coordinate(random);
            if (lo[i] > hi[i]) std::swap(lo[i], hi[i]);
        }
        if (from == to) continue;
        check(from, to, lo, hi);
    }
}

/// Every find and test of a line, ray and segment against an axis-aligned and an oriented box, in the plane or in
/// space by the vector type, against exact clipping.
template <class V>
void ExpectBoxMeetingsAsExactArithmeticSays() {
    // The two namespaces name their routines alike; the shapes' dimension picks between them.
    using namespace Intersection2;
    using namespace Intersection3;
    ForGridPlacements<DimensionOf<V>>([](const auto& from, const auto& to, const auto& lo, const auto& hi) {
        const V p0 = ToVector<V>(from), p1 = ToVector<V>(to);
        const AxisAlignedBox<V> aligned{ToVector<V>(lo), ToVector<V>(hi)};
        const Box<V> box(aligned);
        const std::conditional_t<DimensionOf<V> == 2, Line2, Line3> line(p0, (p1 - p0).Normalized());
        const Ray<V> ray{p0, (p1 - p0).Normalized()};
        const Segment<V> segment(p0, p1);
        const auto where = ::testing::PrintToString(from) + " to " + ::testing::PrintToString(to) + " in " +
                           ::testing::PrintToString(lo) + ", " + ::testing::PrintToString(hi);
        const IntersectionType onLine = ExactMeeting(from, to, lo, hi, Reach::Line);
        const IntersectionType onRay = ExactMeeting(from, to, lo, hi, Reach::Ray);
        const IntersectionType onSegment = ExactMeeting(from, to, lo, hi, Reach::Segment);
        const auto found = [](auto&& find) {
            PointPairIntersection<V> result;
            find(result);
            return result.type;
        };
        // Each pair's find, and its test, which agrees with it so that the scenes that run both report no
        // disagreement at a touch.
        const std::tuple<const char*, IntersectionType, IntersectionType, bool> pairs[] = {
            {"line, aligned box", onLine, found([&](auto& r) { FindLineAxisAlignedBox(line, aligned, r); }),
             TestLineAxisAlignedBox(line, aligned)},
            {"ray, aligned box", onRay, found([&](auto& r) { FindRayAxisAlignedBox(ray, aligned, r); }),
             TestRayAxisAlignedBox(ray, aligned)},
            {"segment, aligned box", onSegment, found([&](auto& r) { FindSegmentAxisAlignedBox(segment, aligned, r); }),
             TestSegmentAxisAlignedBox(segment, aligned)},
            {"line, box", onLine, found([&](auto& r) { FindLineBox(line, box, r); }), TestLineBox(line, box)},
            {"ray, box", onRay, found([&](auto& r) { FindRayBox(ray, box, r); }), TestRayBox(ray, box)},
            {"segment, box", onSegment, found([&](auto& r) { FindSegmentBox(segment, box, r); }),
             TestSegmentBox(segment, box)},
        };
        for (const auto& [what, exact, type, tested] : pairs) {
            EXPECT_EQ(type, exact) << what << ": " << where;
            EXPECT_EQ(tested, exact != IntersectionType::Empty) << what << ": " << where;
        }
    });
}

TEST(BoxTouch, PlaneComponentsMeetBoxesAsExactArithmeticSays) {
    ExpectBoxMeetingsAsExactArithmeticSays<Vector2>();
}

TEST(BoxTouch, SpaceComponentsMeetBoxesAsExactArithmeticSays) {
    ExpectBoxMeetingsAsExactArithmeticSays<Vector3>();
}

}  // namespace
}  // namespace undercut::geometry
