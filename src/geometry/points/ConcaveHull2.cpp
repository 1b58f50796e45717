/*
 * Starts from the convex hull and digs inwards, replacing a boundary edge by two that pass through
 * an inner point. Create keeps the boundary as a list of directed edges and the points not yet on
 * it as a set of indices, and TryDig changes both. Each split uses up one inner point, so the
 * digging ends. The splits leave the edges out of order, so they are chained into a loop before
 * the indices are read off.
 */
#include "geometry/points/ConcaveHull2.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <list>
#include <set>

#include "geometry/math/GeometryLogger.h"
#include "geometry/math/VectorMath.h"
#include "geometry/points/ConvexHull.h"

namespace undercut::geometry::ConcaveHull2 {
namespace {

struct ConcaveEdge2 {
    int from, to;
};

/// An inner point seen from the current edge.
struct DigCandidate {
    float key;  // The mean of the two distances.
    float distanceFrom, distanceTo;
    int index;
};

// Create takes every failing exit through here, so false goes with two empty lists.
bool Refuse(const char* message, bool warning, std::vector<int>& concaveIndices, std::vector<int>& convexIndices) {
    warning ? GeometryLogger::Warning(message) : GeometryLogger::Error(message);
    concaveIndices.clear();
    convexIndices.clear();
    return false;
}

float DistancePointSegment(Vector2 p, Vector2 a, Vector2 b) {
    const float g = (a - b).SqrMagnitude(), h = (a - p).SqrMagnitude(), l = (b - p).SqrMagnitude();
    // When one squared distance exceeds g plus the other, the foot of the perpendicular falls
    // beyond an end, and the nearer end gives the distance. For a = (0, 0), b = (4, 0), p = (5, 1)
    // that is 26 > 16 + 2, giving the root of 2; p = (2, 3) takes the line below and gives 3. A
    // very short segment goes by its ends too, which avoids dividing by almost nothing.
    if (g < ZeroTolerance || std::max(h, l) > g + std::min(h, l)) return std::sqrt(std::min(h, l));
    return std::abs(DotPerp(b - a, p - a)) / std::sqrt(g);
}

using Boundary = std::list<ConcaveEdge2>;

/// Replaces `edge` by two edges through an inner point when that point lies nearer to it than to its neighbour and
/// the edge is long against the way to its nearer end.
bool TryDig(std::span<const Vector2> points, float threshold, Boundary& boundary, Boundary::iterator edge,
            std::set<int>& inner) {
    const Vector2 from = points[edge->from], to = points[edge->to];
    std::vector<DigCandidate> candidates;
    candidates.reserve(inner.size());
    for (const int index : inner) {
        const float dFrom = (points[index] - from).Magnitude(), dTo = (points[index] - to).Magnitude();
        candidates.push_back({(dFrom + dTo) / 2, dFrom, dTo, index});
    }
    // Points with equal keys keep the ascending index order of the set, so the result is
    // repeatable.
    std::ranges::stable_sort(candidates, {}, &DigCandidate::key);

    for (const DigCandidate& candidate : candidates) {
        const Vector2 p = points[candidate.index];
        const bool nearFrom = candidate.distanceFrom < candidate.distanceTo;
        const int nearEnd = nearFrom ? edge->from : edge->to;
        // The boundary is a closed loop on entry, so one other edge meets this one at the near
        // end. Comparing addresses leaves out the edge itself.
        const auto neighbour = std::ranges::find_if(boundary, [&](const ConcaveEdge2& other) {
            return &other != &*edge && (other.from == nearEnd || other.to == nearEnd);
        });
        if (neighbour == boundary.end()) return false;
        const float toEdge = DistancePointSegment(p, from, to);
        if (toEdge >= DistancePointSegment(p, points[neighbour->from], points[neighbour->to])) continue;

        // The first candidate nearer to this edge than to its neighbour decides alone.
        const float length = (from - to).Magnitude();
        const float toEnd = nearFrom ? candidate.distanceFrom : candidate.distanceTo;
        // With a threshold of 2, an edge of length 10 is split by a point 3 from its nearer end,
        // as 10 / 3 > 2, but not by one 6 away. The old edge stays in the list for the caller to
        // erase.
        if (toEnd > 0 && threshold < length / toEnd) {
            boundary.push_back({edge->from, candidate.index});
            boundary.push_back({candidate.index, edge->to});
            inner.erase(candidate.index);
            return true;
        }
        return false;
    }
    return false;
}

}  // namespace

bool Create(std::span<const Vector2> points, float threshold, float epsilon, std::vector<int>& concaveIndices,
            std::vector<int>& convexIndices) {
    // Written as a negation so that a threshold that is not a number is refused too.
    if (!(threshold > 0))
        return Refuse("A concave hull needs a positive threshold", false, concaveIndices, convexIndices);
    int dimension = -1;
    std::vector<int> convex;
    if (!ConvexHull::Create2(points, epsilon, dimension, convex)) {
        return Refuse("A concave hull could not start from the convex hull", false, concaveIndices, convexIndices);
    }
    if (dimension != 2) {
        return Refuse("A concave hull needs points that span an area", true, concaveIndices, convexIndices);
    }

    std::set<int> inner;
    for (int i = 0; i < int(points.size()); ++i) inner.insert(i);
    for (const int index : convex) inner.erase(index);
    Boundary boundary;
    // The closing edge from the last hull corner to the first; the loop below adds the others.
    boundary.push_back({convex.back(), convex.front()});
    for (size_t i = 0; i + 1 < convex.size(); ++i) boundary.push_back({convex[i], convex[i + 1]});

    // Edges appended by a split are reached at the end of the list, so digging carries on into them.
    for (auto edge = boundary.begin(); edge != boundary.end() && !inner.empty();) {
        const bool split = TryDig(points, threshold, boundary, edge, inner);
        // Taken after TryDig, since a split of the last edge appends its successors only then, and
        // before the erase, which invalidates the iterator.
        const auto next = std::next(edge);
        if (split) boundary.erase(edge);
        edge = next;
    }

    // Chain the edges end to start.
    for (auto edge = boundary.begin(); edge != boundary.end(); ++edge) {
        const auto follower = std::find_if(std::next(edge), boundary.end(),
                                           [&](const ConcaveEdge2& other) { return other.from == edge->to; });
        if (follower == boundary.end()) break;
        boundary.splice(std::next(edge), boundary, follower);
    }
    concaveIndices.clear();
    // Start points suffice, as each edge ends where the next begins; the example gives 2, 0, 3, 1.
    for (const ConcaveEdge2& edge : boundary) concaveIndices.push_back(edge.from);
    convexIndices = std::move(convex);
    return true;
}

}  // namespace undercut::geometry::ConcaveHull2
