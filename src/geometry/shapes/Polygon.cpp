/*
 * Keeps a ring of vertices together with the edges derived from them, and answers questions about
 * area, convexity and containment. Setting a vertex leaves the edges alone, so UpdateEdges must
 * follow: it lets JoinVertices fill in points, directions and lengths, then adds the normals. The
 * perimeter and the corner tests read those edges, while the area and the containment tests read
 * the vertices directly.
 */
#include "geometry/shapes/Polygon.h"

#include <fmt/format.h>

#include <stdexcept>

namespace undercut::geometry {

template <class V>
float Polygon<V>::CalcPerimeter() const {
    float perimeter = 0;
    for (const Edge<V>& edge : edges) perimeter += edge.length;
    return perimeter;
}

template <class V>
std::string Polygon<V>::ToString() const {
    std::string text = fmt::format("[{} vertices:", vertices.size());
    for (std::size_t index = 0; index < vertices.size(); ++index) {
        text += fmt::format(" {}: {}", index, VectorMath::ToString(vertices[index]));
    }
    return text + "]";
}

template <class V>
void Polygon<V>::JoinVertices() {
    const int count = VertexCount();
    for (int index = 0; index < count; ++index) {
        Edge<V>& edge = edges[index];
        edge.point0 = vertices[index];
        // The modulo closes the ring: with 4 vertices, edge 3 runs from vertex 3 back to vertex 0.
        edge.point1 = vertices[(index + 1) % count];
        edge.direction = edge.point1 - edge.point0;
        // Normalize scales the direction in place and returns the length it had before.
        edge.length = VectorMath::Normalize(edge.direction, ZeroTolerance);
    }
}

// The template bodies live in this source file, so other files can link only against the vector
// types listed here.
template class Polygon<Vector2>;
template class Polygon<Vector3>;

void Polygon3::UpdateEdges() {
    JoinVertices();
    // Needs the fresh directions from JoinVertices. A plane normal of (0, 0, 1) and a direction of
    // (1, 0, 0) give (0, 1, 0), the opposite side from the normals of Polygon2.
    for (Edge3& edge : edges) edge.normal = Cross(plane.normal, edge.direction);
}

Polygon2::Polygon2(std::span<const Vector2> points) : Polygon(static_cast<int>(points.size())) {
    vertices.assign(points.begin(), points.end());
    UpdateEdges();
}

Polygon2 Polygon2::CreateProjected(const Polygon3& polygon, ProjectionPlane plane) {
    Polygon2 projected(polygon.VertexCount());
    for (int index = 0; index < polygon.VertexCount(); ++index) {
        projected.vertices[index] = VectorMath::ToVector2(polygon.GetVertex(index), plane);
    }
    // Projecting changes lengths and directions, so the edges are rebuilt rather than taken over
    // from the polygon in space.
    projected.UpdateEdges();
    return projected;
}

void Polygon2::UpdateEdges() {
    JoinVertices();
    for (Edge2& edge : edges) edge.normal = Perp(edge.direction);
}

float Polygon2::CalcArea() const {
    const int count = VertexCount();
    if (count < 2) throw std::out_of_range("A polygon needs two vertices to have an area");
    // The shoelace sum, with the two terms that wrap round taken first.
    const auto& v = vertices;
    float twiceArea = v[0].x * (v[1].y - v[count - 1].y) + v[count - 1].x * (v[0].y - v[count - 2].y);
    // For the square (0, 0), (1, 0), (1, 1), (0, 1) the wrapped terms give 0 and this loop adds 1
    // + 1, so the area is 1. A clockwise outline sums to a negative value, hence the absolute
    // value below.
    for (int i = 1; i < count - 1; ++i) twiceArea += v[i].x * (v[i + 1].y - v[i - 1].y);
    return std::abs(twiceArea * 0.5f);
}

bool Polygon2::GetConvexity(Orientation& orientation, float epsilon) const {
    orientation = Orientation::None;
    const int count = VertexCount();
    float turn = 0;  // The sign of the first corner that turns; a clockwise outline turns positive.
    for (int i = 0; i < count; ++i) {
        const Edge2& incoming = edges[i == 0 ? count - 1 : i - 1];
        // Both directions have unit length, so t is the sine of the turn and epsilon does not
        // depend on how long the edges are. In a counter-clockwise square, (1, 0) followed by (0,
        // 1) gives -1.
        const float t = DotPerp(-incoming.direction, edges[i].direction);
        if (t <= epsilon && t >= -epsilon) continue;
        if (turn == 0) {
            turn = t > 0 ? 1.0f : -1.0f;
        } else if ((t > 0) != (turn > 0)) {
            return false;
        }
    }
    if (turn != 0) orientation = turn < 0 ? Orientation::CounterClockwise : Orientation::Clockwise;
    return turn != 0;
}

bool Polygon2::IsConvex() const {
    Orientation orientation;
    return GetConvexity(orientation, ZeroTolerance);
}

bool Polygon2::HasZeroCorners(float epsilon) const {
    const int count = VertexCount();
    for (int i = 0; i < count; ++i) {
        const Edge2& incoming = edges[i == 0 ? count - 1 : i - 1];
        // The dot product is -1 where the outline runs straight on, 0 at a right angle and 1 where
        // it reverses.
        if (Dot(-incoming.direction, edges[i].direction) >= 1 - epsilon) return true;
    }
    return false;
}

bool Polygon2::ContainsConvex(Vector2 point, float outsideSign) const {
    const int count = VertexCount();
    // With a single vertex the search below would never narrow down.
    if (count < 3) return false;
    // Halves the fan of triangles around vertex 0 until the point lies in one, then tests that one's far edge.
    int first = 0, last = 0;
    const auto outside = [&](int from, int to) { return EdgeSide(vertices[from], vertices[to], point) * outsideSign; };
    while (true) {
        const int span = last - first;
        // Equal indices stand for the whole ring, and a negative span wraps past the last vertex.
        // With 4 vertices, first 3 and last 0 give 4 - 3 = 1, the closing edge.
        if (span == 1 || (span < 0 && count + span == 1)) return outside(first, last) <= 0;
        int mid = first < last ? (first + last) / 2 : (first + last + count) / 2;
        if (mid >= count) mid -= count;
        // A point beyond the chord from first to mid can only be inside the part which that chord
        // cuts off, so the search stays between the two; otherwise it moves on to the stretch from
        // mid to last.
        if (outside(first, mid) > 0) {
            last = mid;
        } else {
            first = mid;
        }
    }
}

bool Polygon2::ContainsSimple(Vector2 point) const {
    // Counts the edges that a ray from the point towards +x crosses.
    bool inside = false;
    const int count = VertexCount();
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const Vector2 a = vertices[i], b = vertices[j];
        const float h = (b.x - a.x) * (point.y - a.y), k = (b.y - a.y) * (point.x - a.x);
        // An edge counts only if one end is strictly above the point and the other is not, so an
        // outline that passes through a vertex at the ray's height is counted once there.
        // Comparing h with k tells whether the crossing lies to the right without a division. A
        // point on an edge does not cross that edge: in the unit square, (0, 0.5) is inside and
        // (1, 0.5) is not.
        if (b.y > point.y ? a.y <= point.y && h > k : a.y > point.y && h < k) inside = !inside;
    }
    return inside;
}

}  // namespace undercut::geometry
