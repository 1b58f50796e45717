#pragma once

#include <vector>

#include "geometry/shapes/Plane3.h"
#include "geometry/shapes/Triangle.h"

namespace undercut::geometry {

template <class V>
struct Edge {
    V point0;
    V point1;
    V direction;  // Of unit length; zero for an edge of no length.
    V normal;     // In the plane it points to the right; in space it is the plane's normal x direction.
    float length = 0;
};
using Edge2 = Edge<Vector2>;
using Edge3 = Edge<Vector3>;

/// A closed ring of vertices. Edge i leaves vertex i, and is as fresh as the last `UpdateEdges`.
template <class V>
class Polygon {
public:
    int VertexCount() const { return static_cast<int>(vertices.size()); }
    V GetVertex(int index) const { return vertices.at(index); }
    const std::vector<V>& Vertices() const { return vertices; }
    const std::vector<Edge<V>>& Edges() const { return edges; }
    float CalcPerimeter() const;
    std::string ToString() const;

protected:
    explicit Polygon(int vertexCount) : vertices(vertexCount), edges(vertexCount) {}
    /// Fills in all but the normals.
    void JoinVertices();

    std::vector<V> vertices;
    std::vector<Edge<V>> edges;
};

/// A flat polygon in space, which keeps its vertices on its plane.
class Polygon3 : public Polygon<Vector3> {
public:
    Polygon3(int vertexCount, const Plane3& plane) : Polygon(vertexCount), plane(plane) {}

    const Plane3& GetPlane() const { return plane; }
    /// Stores the point's foot on the plane.
    void SetVertex(int index, Vector3 point) { vertices.at(index) = plane.ProjectPoint(point); }
    void UpdateEdges();

private:
    Plane3 plane;
};

/// A polygon of the plane.
class Polygon2 : public Polygon<Vector2> {
public:
    explicit Polygon2(int vertexCount) : Polygon(vertexCount) {}
    explicit Polygon2(std::span<const Vector2> points);
    static Polygon2 CreateProjected(const Polygon3& polygon, ProjectionPlane plane);

    void SetVertex(int index, Vector2 point) { vertices.at(index) = point; }
    void UpdateEdges();

    /// Throws `std::out_of_range` for fewer than two vertices.
    float CalcArea() const;
    /// Whether all corners turn one way. The orientation is `None` when they do not, or when none turns at all.
    bool GetConvexity(Orientation& orientation, float epsilon = ZeroTolerance) const;
    bool IsConvex() const;
    /// Whether the outline doubles back on itself at some corner.
    bool HasZeroCorners(float epsilon = ZeroTolerance) const;

    // For a convex polygon of that winding, the boundary included. False for fewer than three vertices.
    bool ContainsConvexCCW(Vector2 point) const { return ContainsConvex(point, 1); }
    bool ContainsConvexCW(Vector2 point) const { return ContainsConvex(point, -1); }
    /// For any polygon that does not cross itself.
    bool ContainsSimple(Vector2 point) const;

private:
    bool ContainsConvex(Vector2 point, float outsideSign) const;
};

}  // namespace undercut::geometry
