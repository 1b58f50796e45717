#include <utility>

#include "geometry/intersection/Intersection2.h"
#include "geometry/intersection/IntersectionHelpers.h"

namespace undercut::geometry::Intersection2 {

namespace {

using Intersection::CornerSides;

/// A triangle's edges as pairs of vertex indices, starting with the one that closes it.
constexpr std::pair<int, int> TriangleEdges[] = {{2, 0}, {0, 1}, {1, 2}};

/// On which side of a component's line each vertex lies.
CornerSides TriangleLineSigns(Vector2 origin, Vector2 direction, const Triangle2& triangle) {
    const auto vertices = triangle.GetVertices();
    return CornerSides([&](int i) { return DotPerp(vertices[i] - origin, direction); });
}

/// The stretch [t0, t1] of the component's line inside the triangle, which the line is known to reach. False where
/// the signs allow no consistent stretch.
bool TriangleLineInterval(Vector2 origin, Vector2 direction, const Triangle2& triangle, const CornerSides& sides,
                          float& t0, float& t1) {
    const auto vertices = triangle.GetVertices();
    float projections[3];
    for (int i = 0; i < 3; ++i) projections[i] = Dot(direction, vertices[i] - origin);
    float found[2];
    int count = 0;
    for (const auto& [a, b] : TriangleEdges) {
        if (sides.signs[a] * sides.signs[b] >= 0) continue;
        if (count == 2) return false;
        const float da = sides.distances[a], db = sides.distances[b];
        found[count++] = (da * projections[b] - db * projections[a]) / (da - db);
    }
    if (count < 2) {
        for (int i = 0; i < 3; ++i) {
            if (sides.signs[i] != 0) continue;
            if (count == 2) return false;
            found[count++] = projections[i];
        }
    }
    if (count == 0) return false;
    t0 = found[0];
    t1 = count == 2 ? found[1] : found[0];
    if (t0 > t1) std::swap(t0, t1);
    return true;
}

bool FindLinearTriangle(const LinearComponent2& component, const Triangle2& triangle,
                        PointPairIntersection<Vector2>& result) {
    result = {};
    if (component.direction == Vector2()) {
        // A segment whose ends coincide is its one point, which has no line to cut the triangle with.
        const Vector2 point = component.origin;
        const int side =
            triangle.CalcDeterminant() >= 0 ? triangle.ClassifyPointCCW(point) : triangle.ClassifyPointCW(point);
        if (side > 0) return false;
        result.type = IntersectionType::Point;
        result.quantity = 1;
        result.point0 = point;
        return true;
    }
    const CornerSides sides = TriangleLineSigns(component.origin, component.direction, triangle);
    if (sides.IsOneSide()) return false;
    float t0, t1, w0, w1;
    if (!TriangleLineInterval(component.origin, component.direction, triangle, sides, t0, t1)) return false;
    result.quantity = FindIntervalOverlap(t0, t1, component.min, component.max, w0, w1);
    if (result.quantity == 0) return false;
    result.point0 = component.Eval(w0);
    if (result.quantity == 2) {
        result.type = IntersectionType::Segment;
        result.point1 = component.Eval(w1);
    } else {
        result.type = IntersectionType::Point;
    }
    return true;
}

/// +1 when every vertex lies strictly ahead of the point along the direction, -1 when every one lies behind, else 0.
int TriangleSide(const Triangle2& triangle, Vector2 point, Vector2 direction) {
    int positive = 0, negative = 0;
    for (const Vector2 vertex : triangle.GetVertices()) {
        const float t = Dot(direction, vertex - point);
        if (t > ZeroTolerance) ++positive;
        if (t < -ZeroTolerance) ++negative;
    }
    return positive == 3 ? 1 : negative == 3 ? -1 : 0;
}

/// Whether some edge of the first triangle has the whole second one outside it.
bool IsSeparatedByEdge(const Triangle2& triangle, const Triangle2& other) {
    const auto vertices = triangle.GetVertices();
    for (int i = 0; i < 3; ++i) {
        const Vector2 start = vertices[i], edge = vertices[(i + 1) % 3] - start;
        if (TriangleSide(other, start, Perp(edge)) > 0) return true;
    }
    return false;
}

/// Keeps the part of the buffer's polygon, of `count` vertices, on the left of the line from a to b. When the polygon
/// only touches the line from outside the touching point or stretch goes to the record and `count` becomes -1.
void ClipPolygonByLine(Vector2 a, Vector2 b, int& count, Triangle2Triangle2Intersection& buffer) {
    const Vector2 normal{a.y - b.y, b.x - a.x};
    const float constant = Dot(normal, a);
    float tests[Triangle2Triangle2Intersection::MaxPoints];
    int positive = 0, negative = 0, zero = 0, firstPositive = -1;
    for (int i = 0; i < count; ++i) {
        tests[i] = Dot(normal, buffer.points[i]) - constant;
        if (tests[i] > ZeroTolerance) {
            if (positive++ == 0) firstPositive = i;
        } else if (tests[i] < -ZeroTolerance) {
            ++negative;
        } else {
            tests[i] = 0;
            ++zero;
        }
    }

    if (positive == 0) {
        if (zero == 0) {
            count = 0;
            return;
        }
        // Measure along the coordinate in which the line runs further, and overlap the touching vertices with a..b.
        const int axis = std::abs(normal.y) > std::abs(normal.x) ? 0 : 1;
        float low = Math::Infinity, high = -Math::Infinity;
        for (int i = 0; i < count; ++i) {
            if (tests[i] != 0) continue;
            low = std::min(low, buffer.points[i][axis]);
            high = std::max(high, buffer.points[i][axis]);
        }
        float w[2];
        const int found =
            FindIntervalOverlap(low, high, std::min(a[axis], b[axis]), std::max(a[axis], b[axis]), w[0], w[1]);
        buffer = {};
        if (found == 0) {
            count = 0;
            return;
        }
        const int other = 1 - axis;
        for (int i = 0; i < found; ++i) {
            Vector2 point;
            point[axis] = w[i];
            point[other] = (constant - normal[axis] * w[i]) / normal[other];
            buffer.points[i] = point;
        }
        buffer.type = found == 2 ? IntersectionType::Segment : IntersectionType::Point;
        buffer.quantity = found;
        count = -1;
        return;
    }
    if (negative == 0) return;

    // Walk once round from the first vertex inside, putting the crossings where the outline leaves and re-enters.
    const auto crossing = [&](int current, int previous) {
        const float t = tests[current] / (tests[current] - tests[previous]);
        return buffer.points[current] + (buffer.points[previous] - buffer.points[current]) * t;
    };
    Triangle2Triangle2Intersection clipped;
    int current = firstPositive;
    if (firstPositive > 0) {
        clipped.AddPoint(crossing(current, current - 1));
        for (; current < count && tests[current] > 0; ++current) clipped.AddPoint(buffer.points[current]);
        clipped.AddPoint(current < count ? crossing(current, current - 1) : crossing(0, count - 1));
    } else {
        for (; current < count && tests[current] > 0; ++current) clipped.AddPoint(buffer.points[current]);
        clipped.AddPoint(crossing(current, current - 1));
        while (current < count && tests[current] <= 0) ++current;
        if (current < count) {
            clipped.AddPoint(crossing(current, current - 1));
            for (; current < count && tests[current] > 0; ++current) clipped.AddPoint(buffer.points[current]);
        } else {
            clipped.AddPoint(crossing(0, count - 1));
        }
    }
    count = clipped.quantity;
    clipped.quantity = 0;
    buffer = clipped;
}

/// The stretch between the two corners of a triangle with no area that lie furthest apart: all the triangle is.
Segment2 FlatTriangleSpan(const Triangle2& triangle) {
    const auto vertices = triangle.GetVertices();
    int longest = 0;
    for (int i = 1; i < 3; ++i) {
        if ((vertices[(i + 1) % 3] - vertices[i]).SqrMagnitude() >
            (vertices[(longest + 1) % 3] - vertices[longest]).SqrMagnitude()) {
            longest = i;
        }
    }
    return Segment2(vertices[longest], vertices[(longest + 1) % 3]);
}

}  // namespace

bool FindLineTriangle(const Line2& line, const Triangle2& triangle, Line2Triangle2Intersection& result) {
    return FindLinearTriangle(line, triangle, result);
}

bool FindRayTriangle(const Ray2& ray, const Triangle2& triangle, Ray2Triangle2Intersection& result) {
    return FindLinearTriangle(ray, triangle, result);
}

bool FindSegmentTriangle(const Segment2& segment, const Triangle2& triangle, Segment2Triangle2Intersection& result) {
    return FindLinearTriangle(segment, triangle, result);
}

bool TestLineTriangle(const Line2& line, const Triangle2& triangle, IntersectionType* type) {
    return Intersection::TestByFind<Line2Triangle2Intersection>(FindLineTriangle, line, triangle, type);
}

bool TestRayTriangle(const Ray2& ray, const Triangle2& triangle, IntersectionType* type) {
    return Intersection::TestByFind<Ray2Triangle2Intersection>(FindRayTriangle, ray, triangle, type);
}

bool TestSegmentTriangle(const Segment2& segment, const Triangle2& triangle, IntersectionType* type) {
    return Intersection::TestByFind<Segment2Triangle2Intersection>(FindSegmentTriangle, segment, triangle, type);
}

bool TestTriangleTriangle(const Triangle2& triangle0, const Triangle2& triangle1) {
    if (triangle0.CalcDeterminant() == 0 || triangle1.CalcDeterminant() == 0) {
        // The sides of a triangle with no area all lie along one line, and cannot part two such on that line.
        Triangle2Triangle2Intersection ignored;
        return FindTriangleTriangle(triangle0, triangle1, ignored);
    }
    return !IsSeparatedByEdge(triangle0, triangle1) && !IsSeparatedByEdge(triangle1, triangle0);
}

bool FindTriangleTriangle(const Triangle2& triangle0, const Triangle2& triangle1,
                          Triangle2Triangle2Intersection& result) {
    result = {};
    // A triangle with no area has no inside to clip by, nor an outline to be clipped: where it is a stretch, the two
    // share what that stretch shares with the other.
    const bool flat0 = triangle0.CalcDeterminant() == 0, flat1 = triangle1.CalcDeterminant() == 0;
    if (flat0 || flat1) {
        Segment2Segment2Intersection meeting;
        if (flat0 && flat1) {
            FindSegmentSegment(FlatTriangleSpan(triangle0), FlatTriangleSpan(triangle1), meeting);
        } else {
            FindSegmentTriangle(FlatTriangleSpan(flat0 ? triangle0 : triangle1), flat0 ? triangle1 : triangle0,
                                meeting);
        }
        result.type = meeting.type;
        result.quantity = meeting.quantity;
        result.points[0] = meeting.point0;
        result.points[1] = meeting.point1;
        return result.type != IntersectionType::Empty;
    }
    int count = 3;
    result.points[0] = triangle1.v0;
    result.points[1] = triangle1.v1;
    result.points[2] = triangle1.v2;
    const auto vertices = triangle0.GetVertices();
    for (const auto& [start, end] : TriangleEdges) {
        ClipPolygonByLine(vertices[start], vertices[end], count, result);
        if (count == 0) {
            result = {};
            return false;
        }
        if (count == -1) return true;  // They touch at a point or along a stretch.
    }
    result.type = IntersectionType::Polygon;
    result.quantity = count;
    return true;
}

}  // namespace undercut::geometry::Intersection2
