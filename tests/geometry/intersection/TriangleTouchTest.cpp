#include <gtest/gtest.h>

#include <array>
#include <random>

#include "geometry/intersection/Intersection3.h"

// Triangles in space with their corners on a whole-number grid, where many meet only at a corner or along an edge
// that rests on the other's face. Whether they meet is decided here exactly, with integer orientation tests.
namespace undercut::geometry {
namespace {

// The grid and its exact tests, apart from the other files of this program.
namespace exact {

using GridPoint = std::array<long long, 3>;
using GridCorners = std::array<GridPoint, 3>;
using GridFlat = std::array<long long, 2>;

GridPoint Minus(const GridPoint& a, const GridPoint& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

GridPoint CrossOf(const GridPoint& a, const GridPoint& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

int SignOf(long long value) {
    return (value > 0) - (value < 0);
}

/// The side of the plane through a, b and c on which d lies.
int Side(const GridPoint& a, const GridPoint& b, const GridPoint& c, const GridPoint& d) {
    const GridPoint n = CrossOf(Minus(b, a), Minus(c, a)), offset = Minus(d, a);
    return SignOf(n[0] * offset[0] + n[1] * offset[1] + n[2] * offset[2]);
}

int Turn(const GridFlat& a, const GridFlat& b, const GridFlat& c) {
    return SignOf((b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]));
}

bool Within(const GridFlat& a, const GridFlat& b, const GridFlat& p) {
    return std::min(a[0], b[0]) <= p[0] && p[0] <= std::max(a[0], b[0]) && std::min(a[1], b[1]) <= p[1] &&
           p[1] <= std::max(a[1], b[1]);
}

bool SegmentsMeet(const GridFlat& a, const GridFlat& b, const GridFlat& c, const GridFlat& d) {
    const int abc = Turn(a, b, c), abd = Turn(a, b, d), cda = Turn(c, d, a), cdb = Turn(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0) return true;
    return (abc == 0 && Within(a, b, c)) || (abd == 0 && Within(a, b, d)) || (cda == 0 && Within(c, d, a)) ||
           (cdb == 0 && Within(c, d, b));
}

bool InTriangle(const GridFlat& p, const GridFlat& a, const GridFlat& b, const GridFlat& c) {
    const int s0 = Turn(a, b, p), s1 = Turn(b, c, p), s2 = Turn(c, a, p);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

/// Whether the closed segment pq meets the closed triangle t.
bool SegmentMeetsTriangle(const GridPoint& p, const GridPoint& q, const GridCorners& t) {
    const int sideP = Side(t[0], t[1], t[2], p), sideQ = Side(t[0], t[1], t[2], q);
    if (sideP * sideQ > 0) return false;
    if (sideP == 0 && sideQ == 0) {
        // In the triangle's plane: compare them in the two coordinates along which it spreads most.
        const GridPoint n = CrossOf(Minus(t[1], t[0]), Minus(t[2], t[0]));
        const GridPoint size{std::llabs(n[0]), std::llabs(n[1]), std::llabs(n[2])};
        const int drop = size[0] >= size[1] && size[0] >= size[2] ? 0 : size[1] >= size[2] ? 1 : 2;
        const auto flat = [&](const GridPoint& x) {
            return drop == 0 ? GridFlat{x[1], x[2]} : drop == 1 ? GridFlat{x[0], x[2]} : GridFlat{x[0], x[1]};
        };
        const GridFlat a = flat(t[0]), b = flat(t[1]), c = flat(t[2]), fp = flat(p), fq = flat(q);
        return InTriangle(fp, a, b, c) || InTriangle(fq, a, b, c) || SegmentsMeet(fp, fq, a, b) ||
               SegmentsMeet(fp, fq, b, c) || SegmentsMeet(fp, fq, c, a);
    }
    const int s0 = Side(p, q, t[0], t[1]), s1 = Side(p, q, t[1], t[2]), s2 = Side(p, q, t[2], t[0]);
    return (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
}

bool IsFlat(const GridCorners& t) {
    return CrossOf(Minus(t[1], t[0]), Minus(t[2], t[0])) == GridPoint{};
}

/// Two triangles meet exactly when an edge of one meets the other.
bool TrianglesMeet(const GridCorners& a, const GridCorners& b) {
    for (int i = 0; i < 3; ++i) {
        if (SegmentMeetsTriangle(a[i], a[(i + 1) % 3], b) || SegmentMeetsTriangle(b[i], b[(i + 1) % 3], a)) return true;
    }
    return false;
}

}  // namespace exact

using exact::GridCorners;
using exact::GridPoint;

Triangle3 ToTriangle(const GridCorners& corners) {
    const auto at = [](const GridPoint& p) {
        return Vector3{static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
    };
    return {at(corners[0]), at(corners[1]), at(corners[2])};
}

TEST(TriangleTouch, TestAndFindMeetAsExactArithmeticSays) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-3, 3);
    const auto draw = [&] {
        GridCorners corners;
        for (GridPoint& p : corners) {
            for (long long& c : p) c = coordinate(random);
        }
        return corners;
    };
    for (int trial = 0; trial < 5000; ++trial) {
        const GridCorners a = draw(), b = draw();
        if (exact::IsFlat(a) || exact::IsFlat(b)) continue;
        const Triangle3 first = ToTriangle(a), second = ToTriangle(b);
        const bool meet = exact::TrianglesMeet(a, b);
        Triangle3Triangle3Intersection result;
        EXPECT_EQ(Intersection3::FindTriangleTriangle(first, second, result, true), meet)
            << first.ToString() << " " << second.ToString();
        EXPECT_EQ(Intersection3::TestTriangleTriangle(first, second), meet)
            << first.ToString() << " " << second.ToString();
    }
}

}  // namespace
}  // namespace undercut::geometry
