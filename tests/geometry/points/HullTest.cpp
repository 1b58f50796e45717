/*
 * Checks planar and solid convex hulls, concave outlines, the classification of point sets by
 * dimension, and the side queries. Hulls of random points are judged by properties, and in the
 * plane also against MonotoneChain, a second algorithm run on the sets that RandomPlanar makes.
 * Solid hulls are read as index triples; counting their directed edges shows a gap or a flipped
 * face as a count other than one or a missing reverse edge. Create2 and Create3 answer through a
 * dimension and an index list, and the dimension says how to read the list: one point, two ends, a
 * polygon, or triangles.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "base/XorShiftRandom.h"
#include "geometry/points/ConcaveHull2.h"
#include "geometry/points/ConvexHull.h"
#include "geometry/points/PointSetInformation.h"
#include "geometry/points/Query.h"
#include "support/base/LogCapture.h"

namespace undercut::geometry {
namespace {

/// An independent answer: Andrew's monotone chain, counter-clockwise, without collinear points.
std::set<int> MonotoneChain(const std::vector<Vector2>& points) {
    // Indices are sorted instead of points, so that the result can be compared directly with the
    // indices a hull reports.
    std::vector<int> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    // Coincident points compare equal here, so either of them may come first, and only one
    // survives in the chain. That makes the returned index arbitrary among duplicates.
    std::ranges::sort(order, [&](int a, int b) {
        return points[a].x != points[b].x ? points[a].x < points[b].x : points[a].y < points[b].y;
    });
    // Positive when o, a, b turn left: (0,0), (1,0), (1,1) gives 1 * 1 - 0 * 1 = 1. The first
    // factor is widened, so each product of two float differences is formed in double and does not
    // round.
    const auto turn = [&](int o, int a, int b) {
        return double(points[a].x - points[o].x) * (points[b].y - points[o].y) -
               double(points[a].y - points[o].y) * (points[b].x - points[o].x);
    };
    std::vector<int> hull;
    // The first pass goes left to right and builds the lower chain, the second goes back over the
    // reversed order for the upper one. For a square (0,0), (2,0), (2,2), (0,2) numbered 0 to 3
    // the passes leave 0, 1 and then 2, 3.
    for (int pass = 0; pass < 2; ++pass) {
        // The pops stop at this mark, so the second pass cannot eat into the finished lower chain.
        const size_t start = hull.size();
        for (const int i : order) {
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), i) <= 0) hull.pop_back();
            // The pops before this use <= 0, which also drops a middle point on a straight side
            // and a repeated point.
            hull.push_back(i);
        }
        // The last point of a pass is the first of the next one, so it is dropped here. The list
        // must not be empty when this runs, which needs at least one input point.
        hull.pop_back();
        std::ranges::reverse(order);
    }
    return {hull.begin(), hull.end()};
}

// Kinds 0 and 1 fill an area, kind 2 puts all points on one circle so that each is a corner
// candidate, and any other kind draws whole coordinates.
std::vector<Vector2> RandomPlanar(XorShiftRandom& random, int kind, int count) {
    std::vector<Vector2> points;
    for (int i = 0; i < count; ++i) {
        switch (kind) {
            case 0: points.push_back(random.PointInSquare(10)); break;
            // The shift moves the disc far from the origin compared with its size. Near 100 floats
            // are about 7.6e-6 apart, against 2.4e-7 near 3, so differences between neighbours
            // carry more rounding.
            case 1: points.push_back(random.PointInCircle(3) + Vector2(100, -50)); break;
            case 2: points.push_back(random.PointOnCircle(1)); break;
            // So few positions exist that the larger sets, which go up to 171 points, must repeat
            // some.
            default: points.emplace_back(float(random.Range(0, 6)), float(random.Range(0, 4))); break;  // A grid.
        }
    }
    return points;
}

TEST(ConvexHull2, MatchesAnIndependentHullAndContainsEveryPoint) {
    XorShiftRandom random(17);
    for (int kind = 0; kind < 4; ++kind) {
        for (int trial = 0; trial < 25; ++trial) {
            const std::vector<Vector2> points = RandomPlanar(random, kind, 3 + trial * 7);
            int dimension = 0;
            std::vector<int> indices;
            // Fatal, because the loops below index points through the result and would mean
            // nothing after a failure.
            ASSERT_TRUE(ConvexHull::Create2(points, 0, dimension, indices)) << kind;
            ASSERT_EQ(dimension, 2) << kind;
            for (size_t k = 0; k < indices.size(); ++k) {
                const Vector2 a = points[indices[k]], b = points[indices[(k + 1) % indices.size()]];
                const Vector2 c = points[indices[(k + 2) % indices.size()]];
                // Grid points inserted before a corner can stay on a straight side.
                EXPECT_GE(DotPerp(b - a, c - b), kind == 3 ? 0 : 1e-12f) << "a left turn at each vertex, kind " << kind;
                // The product is the distance of p from the side times the length of that side, so
                // the slack of 1e-4 is an area and not a distance.
                for (const Vector2 p : points) EXPECT_GE(DotPerp(b - a, p - a), -1e-4f) << kind;
            }
            // A polygon that ran round the hull twice would pass both checks above; it would have
            // to repeat indices, and is caught here.
            const std::set<int> unique(indices.begin(), indices.end());
            EXPECT_EQ(unique.size(), indices.size());
            // On the circle neighbours are nearly collinear and rounding decides; the grid has coincident points.
            if (kind < 2) {
                // Comparing sets ignores where the polygon starts. Its order is already covered by
                // the left turns.
                EXPECT_EQ(unique, MonotoneChain(points)) << kind << " trial " << trial;
            }
        }
    }
}

TEST(ConvexHull2, LowerDimensionsAndFailures) {
    int dimension = 0;
    std::vector<int> indices;
    // Index 4 lies inside and index 5 in the middle of the bottom side, so neither may be reported
    // as a corner.
    const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {1, 1}, {1, 0}};
    // A negative tolerance is accepted and still gives the full hull.
    ASSERT_TRUE(ConvexHull::Create2(square, -1, dimension, indices));
    EXPECT_EQ(dimension, 2);
    EXPECT_THAT(indices, testing::UnorderedElementsAre(0, 1, 2, 3));

    // The ends of the line are (3, 3) and (0, 0), at indices 1 and 2. Neither comes first or last
    // in the list, so taking those would not do.
    const std::vector<Vector2> line{{1, 1}, {3, 3}, {0, 0}, {2, 2}};
    ASSERT_TRUE(ConvexHull::Create2(line, 1e-5f, dimension, indices));
    EXPECT_EQ(dimension, 1);
    EXPECT_THAT(indices, testing::UnorderedElementsAre(1, 2));

    const std::vector<Vector2> same(4, Vector2(5, 5));
    ASSERT_TRUE(ConvexHull::Create2(same, 1e-5f, dimension, indices));
    EXPECT_EQ(dimension, 0);
    EXPECT_THAT(indices, testing::ElementsAre(0));

    // Filled beforehand, so that the empty list below shows that a failing call clears it;
    // dimension likewise still holds 0 from the call before.
    indices = {1};
    EXPECT_FALSE(ConvexHull::Create2({}, 0, dimension, indices));
    EXPECT_EQ(dimension, -1);
    EXPECT_TRUE(indices.empty());
}

// Triangles 0,1,2 and 2,1,3 share a side as (1,2) and (2,1), each used once. Were the second wound
// 1,2,3, the edge (1,2) would count 2 and (2,1) would be missing, so the map reveals winding as
// well as holes.
struct Surface {
    std::map<std::pair<int, int>, int> edges;  // Directed edge -> how often it is used.
    std::set<int> vertices;
};

// Besides collecting edges and corners this checks containment itself, with non-fatal
// expectations, so callers get a full Surface even when a face is wrong. The list must hold
// triangles, so the caller has to establish that the dimension is 3 first.
Surface Examine(const std::vector<Vector3>& points, const std::vector<int>& indices) {
    Surface surface;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vector3 a = points[indices[t]], b = points[indices[t + 1]], c = points[indices[t + 2]];
        // The normal follows the winding, so an inward-facing triangle would put the other points
        // in front of it and fail. Unit length makes the 1e-4 below a distance.
        const Vector3 normal = Cross(b - a, c - a).Normalized();
        for (const Vector3& p : points) EXPECT_LE(Dot(normal, p - a), 1e-4f) << "every point behind every face";
        for (int j = 0; j < 3; ++j) {
            // The remainder closes the triangle: j = 2 gives the edge from the third corner back
            // to the first.
            ++surface.edges[{indices[t + j], indices[t + (j + 1) % 3]}];
            surface.vertices.insert(indices[t + j]);
        }
    }
    return surface;
}

TEST(ConvexHull3, ClosedSurfaceFacingOutwardsAroundEveryPoint) {
    XorShiftRandom random(23);
    for (int kind = 0; kind < 3; ++kind) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<Vector3> points;
            for (int i = 0; i < 4 + trial * 10; ++i) {
                // Kind 1 puts the points on a sphere away from the origin, where none can be
                // inside the hull of the others; the other kinds leave many points inside.
                points.push_back(kind == 0   ? random.PointInCube(4)
                                 : kind == 1 ? random.PointOnSphere(2) + Vector3(10, 0, 0)
                                             : random.PointInSphere(1));
            }
            int dimension = 0;
            std::vector<int> indices;
            ASSERT_TRUE(ConvexHull::Create3(points, 0, dimension, indices)) << kind;
            ASSERT_EQ(dimension, 3);
            const Surface surface = Examine(points, indices);
            for (const auto& [edge, count] : surface.edges) {
                EXPECT_EQ(count, 1);
                EXPECT_EQ(surface.edges.count({edge.second, edge.first}), 1u) << "each edge has a twin";
            }
            // Euler's formula for a closed triangulated sphere: V - E + F = 2.
            const int faces = int(indices.size() / 3);
            // The map holds both directions of each edge, hence the half. A tetrahedron gives 4 -
            // 12 / 2 + 4 = 2. A surface in two separate closed pieces would pass the twin check
            // but give 4 here.
            EXPECT_EQ(int(surface.vertices.size()) - int(surface.edges.size() / 2) + faces, 2);
            // The furthest point in any direction is a vertex of the hull.
            for (int probe = 0; probe < 10; ++probe) {
                // A linear function reaches its maximum over the points at a corner of their hull,
                // so a corner the hull had left out can show up here. A random direction makes
                // ties unlikely.
                const Vector3 direction = random.PointOnSphere(1);
                const auto furthest = std::ranges::max_element(
                    points, [&](Vector3 a, Vector3 b) { return Dot(direction, a) < Dot(direction, b); });
                EXPECT_TRUE(surface.vertices.contains(int(furthest - points.begin())));
            }
            if (kind == 1) {
                EXPECT_EQ(surface.vertices.size(), points.size()) << "all points of a sphere are on it";
            }
        }
    }
}

// A lattice has many points on each face plane and each edge line; the hull closes round them at any size.
TEST(ConvexHull3, LatticesCloseRoundTheirFlatFaces) {
    // Gives size cubed points, of which only 8 are corners: 27 points for size 3 and 343 for size
    // 7.
    const auto lattice = [](int size) {
        std::vector<Vector3> points;
        for (int x = 0; x < size; ++x) {
            for (int y = 0; y < size; ++y) {
                for (int z = 0; z < size; ++z) points.emplace_back(float(x), float(y), float(z));
            }
        }
        return points;
    };
    std::vector<std::vector<Vector3>> sets;
    for (const int size : {3, 4, 6, 7}) sets.push_back(lattice(size));
    XorShiftRandom random(31);
    for (int trial = 0; trial < 300; ++trial) {
        std::vector<Vector3> points;
        // The bound is drawn again before each pass, so the length of a set comes from a run of
        // draws and not from one.
        for (int i = 0; i < 4 + random.Next(30); ++i) {
            points.emplace_back(float(random.Next(4)), float(random.Next(4)), float(random.Next(4)));
        }
        sets.push_back(points);
    }
    // In the messages below, sets 0 to 3 are the full lattices, and set n from 4 on is random
    // trial n - 4.
    for (size_t set = 0; set < sets.size(); ++set) {
        const std::vector<Vector3>& points = sets[set];
        int dimension = 0;
        std::vector<int> indices;
        ASSERT_TRUE(ConvexHull::Create3(points, 1e-5f, dimension, indices)) << "set " << set;
        // For a flat set the indices are not triples of triangles, so they must not reach Examine.
        if (dimension != 3) continue;  // A few random sets are flat.
        const Surface surface = Examine(points, indices);
        for (const auto& [edge, count] : surface.edges) {
            EXPECT_EQ(count, 1) << "set " << set;
            EXPECT_EQ(surface.edges.count({edge.second, edge.first}), 1u) << "set " << set;
        }
    }
}

// A slab a thousandth thick, turned or not, has faces that are nearly flat through many points; the hull closes round
// them, each corner's side of a face being decided without the rounding that makes two faces disagree on it. Its
// faces include slivers, whose normals are measured in double precision here.
TEST(ConvexHull3, ThinSlabsCloseRoundTheirNearlyFlatSides) {
    using Exact = std::array<double, 3>;
    // Coordinates are widened before the subtraction, so the offsets are free of the rounding a
    // float difference would have.
    const auto offset = [](Vector3 p, Vector3 from) {
        return Exact{double(p.x) - from.x, double(p.y) - from.y, double(p.z) - from.z};
    };
    XorShiftRandom random(9);
    for (int trial = 0; trial < 300; ++trial) {
        // Even trials leave the slab along the axes and draw no rotation; odd ones turn it, which
        // also rounds each coordinate.
        const Quaternion turn = trial % 2 == 0 ? Quaternion::Identity : random.NextRotation();
        std::vector<Vector3> points;
        for (int i = 0; i < 5 + random.Next(60); ++i) {
            points.push_back(turn *
                             Vector3(float(random.Next(6)), float(random.Next(6)), random.RangeFloat(-5e-4f, 5e-4f)));
        }
        int dimension = 0;
        std::vector<int> indices;
        ASSERT_TRUE(ConvexHull::Create3(points, 1e-5f, dimension, indices)) << "trial " << trial;
        // The slab is up to 1e-3 thick, well above the 1e-5 passed as tolerance, so it has to
        // count as solid.
        ASSERT_EQ(dimension, 3);
        std::map<std::pair<int, int>, int> edges;
        for (size_t t = 0; t < indices.size(); t += 3) {
            const Vector3 a = points[indices[t]];
            const Exact u = offset(points[indices[t + 1]], a), w = offset(points[indices[t + 2]], a);
            const Exact n{u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
            const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            for (const Vector3& p : points) {
                const Exact d = offset(p, a);
                // Dividing by the length turns the product into a distance from the face. A
                // triangle of no area would give 0 / 0, and since a comparison with NaN is false,
                // the expectation would fail for it too.
                EXPECT_LE((n[0] * d[0] + n[1] * d[1] + n[2] * d[2]) / length, 1e-5) << "trial " << trial;
            }
            for (int j = 0; j < 3; ++j) ++edges[{indices[t + j], indices[t + (j + 1) % 3]}];
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << "trial " << trial;
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "trial " << trial;
        }
    }
}

// Lattice points turned in space are rounded off their planes by less than any tolerance would notice, and with no
// tolerance the hull takes them as they are: each side of a face is then decided exactly, where rounding flips it.
TEST(ConvexHull3, TurnedLatticesCloseWithoutATolerance) {
    XorShiftRandom random(13);
    for (int trial = 0; trial < 2000; ++trial) {
        const Quaternion turn = random.NextRotation();
        std::vector<Vector3> points;
        for (int i = 0; i < 5 + random.Next(60); ++i) {
            points.push_back(turn * Vector3(float(random.Next(5)), float(random.Next(5)), float(random.Next(5))));
        }
        int dimension = 0;
        std::vector<int> indices;
        ASSERT_TRUE(ConvexHull::Create3(points, 0, dimension, indices)) << "trial " << trial;
        std::map<std::pair<int, int>, int> edges;
        for (size_t t = 0; t < indices.size(); t += 3) {
            // Only closure is tested here, not whether the points lie behind the faces. Two faces
            // that disagreed about the side of one point would leave an edge unpaired or used
            // twice.
            for (int j = 0; j < 3; ++j) ++edges[{indices[t + j], indices[t + (j + 1) % 3]}];
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << "trial " << trial;
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "trial " << trial;
        }
    }
}

TEST(ConvexHull3, FlatSetsReduceToLowerDimensions) {
    int dimension = 0;
    std::vector<int> indices;
    // A square tilted in space, with its centre.
    const Vector3 u(1, 1, 0), v(0, 0, 1), o(3, 4, 5);
    // The last point works out at (3.5, 4.5, 5.5), inside the outline, so index 4 must not be
    // reported.
    const std::vector<Vector3> square{o, o + u, o + u + v, o + v, o + (u + v) * 0.5f};
    ASSERT_TRUE(ConvexHull::Create3(square, 1e-5f, dimension, indices));
    EXPECT_EQ(dimension, 2);
    EXPECT_THAT(indices, testing::UnorderedElementsAre(0, 1, 2, 3));

    const std::vector<Vector3> line{{0, 0, 0}, {2, 2, 2}, {1, 1, 1}, {-1, -1, -1}};
    ASSERT_TRUE(ConvexHull::Create3(line, 1e-5f, dimension, indices));
    EXPECT_EQ(dimension, 1);
    EXPECT_THAT(indices, testing::UnorderedElementsAre(1, 3));

    const std::vector<Vector3> same(3, Vector3(1, 2, 3));
    ASSERT_TRUE(ConvexHull::Create3(same, 1e-5f, dimension, indices));
    EXPECT_EQ(dimension, 0);
    EXPECT_THAT(indices, testing::ElementsAre(0));

    EXPECT_FALSE(ConvexHull::Create3({}, 0, dimension, indices));
    EXPECT_EQ(dimension, -1);
}

// With no tolerance at all, points that lie exactly on one point, line or plane still span only that.
TEST(ConvexHull, ExactlyFlatSetsReduceWithoutATolerance) {
    // Each z is 0, so dropping it for Create2 leaves the dimension and corners unchanged and one
    // expected answer serves both calls.
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        int dimension;
        std::vector<int> indices;
    };
    const std::vector<Case> cases{
        {"one point", {{5, 5, 0}}, 0, {0}},
        {"equal points", std::vector<Vector3>(3, Vector3(1, 2, 0)), 0, {0}},
        {"a line", {{1, 1, 0}, {3, 3, 0}, {0, 0, 0}, {2, 2, 0}}, 1, {1, 2}},
        {"a square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}}, 2, {0, 1, 2, 3}},
    };
    // A negative tolerance must behave just like zero.
    for (const float epsilon : {0.0f, -1.0f}) {
        for (const Case& c : cases) {
            int dimension = -1;
            std::vector<int> indices;
            std::vector<Vector2> planar;
            for (const Vector3& point : c.points) planar.emplace_back(point.x, point.y);
            ASSERT_TRUE(ConvexHull::Create2(planar, epsilon, dimension, indices)) << c.name;
            EXPECT_EQ(dimension, c.dimension) << c.name << " in the plane, epsilon " << epsilon;
            EXPECT_THAT(indices, testing::UnorderedElementsAreArray(c.indices)) << c.name;
            ASSERT_TRUE(ConvexHull::Create3(c.points, epsilon, dimension, indices)) << c.name;
            EXPECT_EQ(dimension, c.dimension) << c.name << " in space, epsilon " << epsilon;
            EXPECT_THAT(indices, testing::UnorderedElementsAreArray(c.indices)) << c.name;
        }
    }
}

TEST(ConcaveHull2, DigsIntoANotchOnlyWhereTheThresholdAllows) {
    // A square with a deep notch in its top side.
    const std::vector<Vector2> points{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 1}};
    std::vector<int> concave, convex;
    ASSERT_TRUE(ConcaveHull2::Create(points, 1, 0, concave, convex));
    EXPECT_THAT(convex, testing::UnorderedElementsAre(0, 1, 2, 3));
    // The four corners and the notch point, which the convex hull leaves out.
    EXPECT_EQ(concave.size(), 5u);
    EXPECT_THAT(concave, testing::Contains(4));
    // The outline is a closed chain through every point once.
    EXPECT_EQ(std::set<int>(concave.begin(), concave.end()).size(), concave.size());

    // A large threshold digs nowhere: the outline is the convex hull from its last index on.
    ASSERT_TRUE(ConcaveHull2::Create(points, 100, 0, concave, convex));
    // For a convex hull 0, 1, 2, 3 this builds 3, 0, 1, 2. The comparison is exact, so it fixes
    // the starting point of the outline as well as its order.
    std::vector<int> rotated{convex.back()};
    rotated.insert(rotated.end(), convex.begin(), convex.end() - 1);
    EXPECT_EQ(concave, rotated);
}

TEST(ConcaveHull2, RefusesBadThresholdsAndFlatSets) {
    std::vector<int> concave{1}, convex{1};
    // Gathers messages over the whole test, so the counts below are running totals: the third call
    // brings the errors to 2.
    LogCapture log;
    const std::vector<Vector2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_FALSE(ConcaveHull2::Create(square, 0, 0, concave, convex));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(concave.empty() && convex.empty());
    const std::vector<Vector2> line{{0, 0}, {1, 1}, {2, 2}};
    // Collinear points are reported as a warning, unlike a bad threshold or an empty set, which
    // are errors.
    EXPECT_FALSE(ConcaveHull2::Create(line, 1, 1e-5f, concave, convex));
    EXPECT_EQ(log.warnings.size(), 1u);
    EXPECT_FALSE(ConcaveHull2::Create({}, 1, 0, concave, convex));
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(PointSetInformation, FindsTheDimensionAndItsExtremes) {
    const std::vector<Vector2> thin{{0, 0}, {4, 0}, {2, 0.001f}};
    auto info = PointSetInformation2::Compute(thin, 0.001f);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->dimension, 1);
    EXPECT_EQ(info->maxRange, 4);
    // With dimension 1 there is no third extreme, and its slot repeats the second.
    EXPECT_THAT(info->extreme, testing::ElementsAre(0, 1, 1));

    // Mirroring the third point across the base reverses the winding of 0, 1, 2 but not the choice
    // of extremes.
    for (const float y : {1.0f, -1.0f}) {
        const std::vector<Vector2> triangle{{0, 0}, {4, 0}, {2, y}};
        info = PointSetInformation2::Compute(triangle, 0.001f);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->dimension, 2);
        EXPECT_THAT(info->extreme, testing::ElementsAre(0, 1, 2));
        EXPECT_EQ(info->extremeCCW, y > 0);
    }

    const std::vector<Vector2> same(3, Vector2(1, 1));
    EXPECT_EQ(PointSetInformation2::Compute(same, 0.1f)->dimension, 0);
    // With a tolerance of 0 equal points are reported as dimension 2, whereas ConvexHull brings
    // such a set down to 0. A caller cannot rely on this dimension alone to detect coincident
    // points.
    const auto exact = PointSetInformation2::Compute(same, 0);
    EXPECT_EQ(exact->dimension, 2);
    EXPECT_FALSE(exact->extremeCCW);
    // Negative tolerances are refused here, though ConvexHull accepts them.
    EXPECT_FALSE(PointSetInformation2::Compute(same, -1));
    EXPECT_FALSE(PointSetInformation3::Compute({}, 0));

    const std::vector<Vector3> tetrahedron{{0, 0, 0}, {5, 0, 0}, {1, 3, 0}, {1, 1, -2}};
    const auto solid = PointSetInformation3::Compute(tetrahedron, 1e-3f);
    EXPECT_EQ(solid->dimension, 3);
    EXPECT_THAT(solid->extreme, testing::ElementsAre(0, 1, 2, 3));
    // Seen from above the base runs counter-clockwise and the last point lies below it: (5,0,0) x
    // (1,3,0) = (0,0,15), and its product with (1,1,-2) is -30.
    EXPECT_FALSE(solid->extremeCCW);
}

TEST(Query, AnswersAreExactlyAntisymmetric) {
    const std::vector<Vector2> segment{{0, 0}, {1, 0}};
    const Query2 line(segment);
    // For the line from vertex 0 to vertex 1 the answer is 1 on its right, -1 on its left and 0 on
    // it. Swapping the two indices turns the line round and so the sign.
    EXPECT_EQ(line.ToLine(Vector2(0, -1), 0, 1), 1);
    EXPECT_EQ(line.ToLine(Vector2(0, 1), 0, 1), -1);
    EXPECT_EQ(line.ToLine(Vector2(0, 1), 1, 0), 1);
    EXPECT_EQ(line.ToLine(Vector2(5, 0), 0, 1), 0);
    EXPECT_THROW(line.ToLine(2, 0, 1), std::out_of_range);

    XorShiftRandom random(2);
    std::vector<Vector3> vertices;
    for (int i = 0; i < 4; ++i) vertices.push_back(random.PointInCube(2));
    const Query3 plane(vertices);
    for (int trial = 0; trial < 200; ++trial) {
        // Points near the plane, where rounding decides.
        const Vector3 p = vertices[0] + (vertices[1] - vertices[0]) * random.NextFloat() +
                          (vertices[2] - vertices[0]) * random.NextFloat();
        // Swapping two vertices must negate the answer and rotating all three must keep it, even
        // where rounding picks the sign. Otherwise two faces sharing an edge could both claim a
        // point, or neither.
        EXPECT_EQ(plane.ToPlane(p, 0, 1, 2), -plane.ToPlane(p, 1, 0, 2));
        EXPECT_EQ(plane.ToPlane(p, 0, 1, 2), plane.ToPlane(p, 1, 2, 0));
        EXPECT_EQ(plane.ToPlane(p, 0, 1, 2), -plane.ToPlane(p, 0, 2, 1));
    }
    EXPECT_EQ(
        plane.ToPlane(3, 0, 1, 2),
        Query3::Det3(vertices[3] - vertices[0], vertices[1] - vertices[0], vertices[2] - vertices[0]) > 0 ? 1 : -1);

    int a = 3, b = 1, c = 2;
    // The result tells whether the order was an even permutation: 3, 1, 2 takes two swaps to sort
    // and gives true, 2, 1, 3 takes one and gives false.
    EXPECT_TRUE(IndexSort::Sort3(a, b, c));
    EXPECT_THAT((std::array{a, b, c}), testing::ElementsAre(1, 2, 3));
    a = 2, b = 1, c = 3;
    EXPECT_FALSE(IndexSort::Sort3(a, b, c));
    EXPECT_THAT((std::array{a, b, c}), testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace undercut::geometry
