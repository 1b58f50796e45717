#include <gtest/gtest.h>

#include <array>
#include <random>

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

TEST(BoxTouch, PlaneComponentsMeetBoxesAsExactArithmeticSays) {
    ForGridPlacements<2>([](const auto& from, const auto& to, const auto& lo, const auto& hi) {
        const Vector2 p0 = ToVector<Vector2>(from), p1 = ToVector<Vector2>(to);
        const AxisAlignedBox2 aligned{ToVector<Vector2>(lo), ToVector<Vector2>(hi)};
        const Box2 box(aligned);
        const Line2 line(p0, (p1 - p0).Normalized());
        const Ray2 ray{p0, (p1 - p0).Normalized()};
        const Segment2 segment(p0, p1);
        const auto where = ::testing::PrintToString(from) + " to " + ::testing::PrintToString(to) + " in " +
                           ::testing::PrintToString(lo) + ", " + ::testing::PrintToString(hi);
        PointPairIntersection<Vector2> result;
        const IntersectionType onLine = ExactMeeting(from, to, lo, hi, Reach::Line);
        const IntersectionType onRay = ExactMeeting(from, to, lo, hi, Reach::Ray);
        const IntersectionType onSegment = ExactMeeting(from, to, lo, hi, Reach::Segment);
        Intersection2::FindLineAxisAlignedBox(line, aligned, result);
        EXPECT_EQ(result.type, onLine) << "line " << where;
        Intersection2::FindRayAxisAlignedBox(ray, aligned, result);
        EXPECT_EQ(result.type, onRay) << "ray " << where;
        Intersection2::FindSegmentAxisAlignedBox(segment, aligned, result);
        EXPECT_EQ(result.type, onSegment) << "segment " << where;
        Intersection2::FindLineBox(line, box, result);
        EXPECT_EQ(result.type, onLine) << "line " << where;
        Intersection2::FindRayBox(ray, box, result);
        EXPECT_EQ(result.type, onRay) << "ray " << where;
        Intersection2::FindSegmentBox(segment, box, result);
        EXPECT_EQ(result.type, onSegment) << "segment " << where;
        // The tests agree with the finds, so that the scenes that run both report no disagreement at a touch.
        EXPECT_EQ(Intersection2::TestLineAxisAlignedBox(line, aligned), onLine != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection2::TestRayAxisAlignedBox(ray, aligned), onRay != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection2::TestSegmentAxisAlignedBox(segment, aligned), onSegment != IntersectionType::Empty)
            << where;
        EXPECT_EQ(Intersection2::TestLineBox(line, box), onLine != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection2::TestRayBox(ray, box), onRay != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection2::TestSegmentBox(segment, box), onSegment != IntersectionType::Empty) << where;
    });
}

TEST(BoxTouch, SpaceComponentsMeetBoxesAsExactArithmeticSays) {
    ForGridPlacements<3>([](const auto& from, const auto& to, const auto& lo, const auto& hi) {
        const Vector3 p0 = ToVector<Vector3>(from), p1 = ToVector<Vector3>(to);
        const AxisAlignedBox3 aligned{ToVector<Vector3>(lo), ToVector<Vector3>(hi)};
        const Box3 box(aligned);
        const Line3 line(p0, (p1 - p0).Normalized());
        const Ray3 ray{p0, (p1 - p0).Normalized()};
        const Segment3 segment(p0, p1);
        const auto where = ::testing::PrintToString(from) + " to " + ::testing::PrintToString(to) + " in " +
                           ::testing::PrintToString(lo) + ", " + ::testing::PrintToString(hi);
        PointPairIntersection<Vector3> result;
        const IntersectionType onLine = ExactMeeting(from, to, lo, hi, Reach::Line);
        const IntersectionType onRay = ExactMeeting(from, to, lo, hi, Reach::Ray);
        const IntersectionType onSegment = ExactMeeting(from, to, lo, hi, Reach::Segment);
        Intersection3::FindLineAxisAlignedBox(line, aligned, result);
        EXPECT_EQ(result.type, onLine) << "line " << where;
        Intersection3::FindRayAxisAlignedBox(ray, aligned, result);
        EXPECT_EQ(result.type, onRay) << "ray " << where;
        Intersection3::FindSegmentAxisAlignedBox(segment, aligned, result);
        EXPECT_EQ(result.type, onSegment) << "segment " << where;
        Intersection3::FindLineBox(line, box, result);
        EXPECT_EQ(result.type, onLine) << "line " << where;
        Intersection3::FindRayBox(ray, box, result);
        EXPECT_EQ(result.type, onRay) << "ray " << where;
        Intersection3::FindSegmentBox(segment, box, result);
        EXPECT_EQ(result.type, onSegment) << "segment " << where;
        // The tests agree with the finds, so that the scenes that run both report no disagreement at a touch.
        EXPECT_EQ(Intersection3::TestLineAxisAlignedBox(line, aligned), onLine != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection3::TestRayAxisAlignedBox(ray, aligned), onRay != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection3::TestSegmentAxisAlignedBox(segment, aligned), onSegment != IntersectionType::Empty)
            << where;
        EXPECT_EQ(Intersection3::TestLineBox(line, box), onLine != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection3::TestRayBox(ray, box), onRay != IntersectionType::Empty) << where;
        EXPECT_EQ(Intersection3::TestSegmentBox(segment, box), onSegment != IntersectionType::Empty) << where;
    });
}

}  // namespace
}  // namespace undercut::geometry
