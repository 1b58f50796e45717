#include "geometry/points/ConvexHull.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "geometry/math/GeometryLogger.h"
#include "geometry/points/PointSetInformation.h"
#include "geometry/points/Query.h"

namespace undercut::geometry::ConvexHull {
namespace {

constexpr int None = -1;

/// What every hull routine gives when it fails.
bool Fail(int& dimension, std::vector<int>& indices) {
    dimension = -1;
    indices.clear();
    return false;
}

/// The coordinates moved and scaled into [0, 1], so that the orientation tests see numbers of one size. The scale is
/// 1 / maxRange taken down to a power of two, which rounds no coordinate: points that lie on one line or plane still
/// do, where a rounded scale would tilt them into slivers that some later point cannot close the hull round.
template <class V>
std::vector<V> Scaled(std::span<const V> points, const PointSetInformation<V>& info) {
    const float scale =
        std::isfinite(info.maxRange) ? std::ldexp(1.0f, -std::ilogb(info.maxRange) - 1) : 1 / info.maxRange;
    std::vector<V> scaled;
    scaled.reserve(points.size());
    for (const V& point : points) scaled.push_back((point - info.min) * scale);
    return scaled;
}

/// The hull of values on a line: the smallest and the largest.
void Hull1(std::span<const float> values, float epsilon, int& dimension, std::vector<int>& indices) {
    const auto [smallest, largest] = std::ranges::minmax_element(values);
    if (*largest - *smallest < epsilon) {
        dimension = 0;
        indices = {0};
    } else {
        dimension = 1;
        indices = {int(smallest - values.begin()), int(largest - values.begin())};
    }
}

/// The dimension that the points span. With a zero epsilon the analysis finds no set flat, as no distance lies below
/// zero; its extremes still show a set that leaves neither the first point, nor the line, nor the plane.
template <class V>
int SpannedDimension(const PointSetInformation<V>& info) {
    if (info.maxRange == 0) return 0;
    for (int k = 2; k <= info.dimension; ++k) {
        if (info.extreme[k] == info.extreme[0]) return k - 1;  // No point lies off the span of the extremes before.
    }
    return info.dimension;
}

template <class V>
void HullOnLine(std::span<const V> points, const PointSetInformation<V>& info, float epsilon, int& dimension,
                std::vector<int>& indices) {
    std::vector<float> values;
    values.reserve(points.size());
    for (const V& point : points) values.push_back(Dot(info.direction[0], point - info.origin));
    Hull1(values, epsilon, dimension, indices);
}

/// A counter-clockwise loop of directed edges, grown one point at a time.
class ConvexHull2 {
public:
    /// The hull in the dimension that the points span; no points, or rounding that breaks the loop, give false.
    static bool Compute(std::span<const Vector2> points, float epsilon, int& dimension, std::vector<int>& indices);

    ConvexHull2(std::span<const Vector2> scaled, int e0, int e1, int e2) : query(scaled) {
        const int first = Add(e0, e1), second = Add(e1, e2), third = Add(e2, e0);
        Insert(third, first, second);
        Insert(first, second, third);
        Insert(second, third, first);
        handle = first;
    }

    /// Takes in point i, replacing the edges that it sees. False when the loop proves broken.
    bool Update(int i) {
        int visible = handle;
        while (GetSign(visible, i) <= 0) {
            visible = edges[visible].next;
            if (visible == None) return Broken();
            if (visible == handle) return true;  // Inside or on the hull.
        }
        int a = edges[visible].prev, b = edges[visible].next;
        if (a == None || b == None) return Broken();
        DeleteSelf(visible);
        while (GetSign(a, i) > 0) {
            handle = a;
            a = edges[a].prev;
            if (a == None) return Broken();
            DeleteSelf(edges[a].next);
        }
        while (GetSign(b, i) > 0) {
            handle = b;
            b = edges[b].next;
            if (b == None) return Broken();
            DeleteSelf(edges[b].prev);
        }
        const int e0 = Add(edges[a].to, i), e1 = Add(i, edges[b].from);
        Insert(a, e0, e1);
        Insert(e0, e1, b);
        handle = e0;
        return true;
    }

    /// The start of every edge, going round from the handle. False when the loop does not close.
    bool GetIndices(std::vector<int>& indices) const {
        indices.clear();
        int edge = handle;
        do {
            if (edge == None || indices.size() >= edges.size()) return Broken();
            indices.push_back(edges[edge].from);
            edge = edges[edge].next;
        } while (edge != handle);
        return true;
    }

private:
    struct HullEdge2 {
        int from, to;
        int prev = None, next = None;
        int sign = 0;
        int time = -1;  // The point that `sign` was computed for.
    };

    static bool Broken() {
        GeometryLogger::Error("The edge loop of a convex hull is broken");
        return false;
    }

    int Add(int from, int to) {
        edges.push_back({from, to});
        return int(edges.size()) - 1;
    }
    /// Puts the edge between prev and next: prev -> edge -> next.
    void Insert(int prev, int edge, int next) {
        edges[prev].next = edge;
        edges[next].prev = edge;
        edges[edge].prev = prev;
        edges[edge].next = next;
    }
    void DeleteSelf(int edge) {
        if (edges[edge].prev != None) edges[edges[edge].prev].next = None;
        if (edges[edge].next != None) edges[edges[edge].next].prev = None;
    }
    int GetSign(int edge, int i) {
        HullEdge2& e = edges[edge];
        if (e.time != i) {
            e.sign = query.ToLine(i, e.from, e.to);
            e.time = i;
        }
        return e.sign;
    }

    Query2 query;
    std::vector<HullEdge2> edges;
    int handle;
};

bool ConvexHull2::Compute(std::span<const Vector2> points, float epsilon, int& dimension, std::vector<int>& indices) {
    const auto info = PointSetInformation2::Compute(points, epsilon);
    if (!info) return Fail(dimension, indices);
    const int spanned = SpannedDimension(*info);
    if (spanned == 0) {
        dimension = 0;
        indices = {0};
        return true;
    }
    if (spanned == 1) {
        HullOnLine(points, *info, epsilon, dimension, indices);
        return true;
    }

    const std::vector<Vector2> scaled = Scaled(points, *info);
    const auto& e = info->extreme;
    ConvexHull2 loop = info->extremeCCW ? ConvexHull2(scaled, e[0], e[1], e[2]) : ConvexHull2(scaled, e[0], e[2], e[1]);
    for (int i = 0; i < int(points.size()); ++i) {
        if (!loop.Update(i)) return Fail(dimension, indices);
    }
    if (!loop.GetIndices(indices)) return Fail(dimension, indices);
    dimension = 2;
    return true;
}

/// A closed surface of triangles facing outwards, grown one point at a time.
class ConvexHull3 {
public:
    ConvexHull3(std::span<const Vector3> scaled, const std::array<int, 4>& e, bool ccw) : query(scaled) {
        const std::array<std::array<int, 3>, 4> faces =
            ccw ? std::array<std::array<int, 3>, 4>{{{e[0], e[1], e[3]},
                                                     {e[0], e[2], e[1]},
                                                     {e[0], e[3], e[2]},
                                                     {e[1], e[2], e[3]}}}
                : std::array<std::array<int, 3>, 4>{
                      {{e[0], e[3], e[1]}, {e[0], e[1], e[2]}, {e[0], e[2], e[3]}, {e[1], e[3], e[2]}}};
        for (const auto& face : faces) Add(face[0], face[1], face[2]);
        // Each edge of the tetrahedron is shared with the face that runs along it the other way.
        for (HullTriangle3& t : triangles) {
            for (int j = 0; j < 3; ++j) {
                for (int other = 0; other < 4; ++other) {
                    const HullTriangle3& o = triangles[other];
                    for (int k = 0; k < 3; ++k) {
                        if (o.vertex[k] == t.vertex[(j + 1) % 3] && o.vertex[(k + 1) % 3] == t.vertex[j])
                            t.adj[j] = other;
                    }
                }
            }
        }
    }

    /// Takes in point i, replacing the triangles that it sees by a fan. False when the surface proves broken.
    bool Update(int i) {
        const auto visible = std::ranges::find_if(live, [&](int t) { return GetSign(t, i) > 0; });
        if (visible == live.end()) return true;

        // Take away the visible region, noting the edges along its rim by their first vertex.
        std::vector<HorizonEdge3> horizon;
        std::unordered_map<int, size_t> horizonFrom;
        std::deque<int> queue{*visible};
        triangles[*visible].onStack = true;
        while (!queue.empty()) {
            const int t = queue.front();
            queue.pop_front();
            triangles[t].onStack = false;
            for (int j = 0; j < 3; ++j) {
                const int neighbour = triangles[t].adj[j];
                if (neighbour == None) continue;
                const int k = DetachFrom(t, j, neighbour);
                if (GetSign(neighbour, i) <= 0) {
                    const HorizonEdge3 edge{triangles[t].vertex[j], triangles[t].vertex[(j + 1) % 3], k, neighbour};
                    // Two rim edges from one vertex: rounding has made the visible region pinch.
                    if (!horizonFrom.emplace(edge.from, horizon.size()).second) {
                        return Broken("The horizon of a convex hull passes a vertex twice");
                    }
                    horizon.push_back(edge);
                } else if (!triangles[neighbour].onStack) {
                    queue.push_back(neighbour);
                    triangles[neighbour].onStack = true;
                }
            }
            triangles[t].alive = false;
        }
        std::erase_if(live, [this](int t) { return !triangles[t].alive; });
        if (horizon.size() < 3) return Broken("The horizon of a convex hull has fewer than three edges");

        // Close the hole with a fan of triangles around the new point.
        const HorizonEdge3& start = horizon.front();
        const int first = Add(i, start.from, start.to);
        AttachAcross(first, start);
        int key = start.to, previous = first;
        for (size_t count = 1; count < horizon.size(); ++count) {
            const auto found = horizonFrom.find(key);
            if (found == horizonFrom.end()) return Broken("The horizon of a convex hull is not joined up");
            const HorizonEdge3& edge = horizon[found->second];
            const int next = Add(i, key, edge.to);
            AttachAcross(next, edge);
            triangles[next].adj[0] = previous;
            triangles[previous].adj[2] = next;
            key = edge.to;
            previous = next;
        }
        if (key != start.from) return Broken("The horizon of a convex hull does not close");
        triangles[first].adj[0] = previous;
        triangles[previous].adj[2] = first;
        return true;
    }

    std::vector<int> ExtractIndices() const {
        std::vector<int> indices;
        indices.reserve(live.size() * 3);
        for (const int t : live) indices.insert(indices.end(), triangles[t].vertex.begin(), triangles[t].vertex.end());
        return indices;
    }

private:
    struct HullTriangle3 {
        std::array<int, 3> vertex;
        std::array<int, 3> adj{None, None, None};  // adj[j] lies across the edge from vertex[j] to vertex[j + 1].
        int sign = 0;
        int time = -1;  // The point that `sign` was computed for.
        bool onStack = false;
        bool alive = true;
    };
    struct HorizonEdge3 {
        int from, to;
        int nullIndex;  // The slot of `tri` that pointed to the removed triangle.
        int tri;        // The triangle that stays beside the edge.
    };

    static bool Broken(const char* message) {
        GeometryLogger::Error(message);
        return false;
    }
    /// Slots 0 and 1 are themselves; any other index means slot 2.
    static int Slot(int index) { return index == 0 || index == 1 ? index : 2; }

    int Add(int v0, int v1, int v2) {
        triangles.push_back({{v0, v1, v2}});
        live.push_back(int(triangles.size()) - 1);
        return live.back();
    }
    /// Clears t's slot j and other's slot back to t, giving the index of the latter, or -1.
    int DetachFrom(int t, int j, int other) {
        triangles[t].adj[j] = None;
        for (int k = 0; k < 3; ++k) {
            if (triangles[other].adj[k] == t) {
                triangles[other].adj[k] = None;
                return k;
            }
        }
        return None;
    }
    void AttachAcross(int t, const HorizonEdge3& edge) {
        triangles[t].adj[1] = edge.tri;
        triangles[edge.tri].adj[Slot(edge.nullIndex)] = t;
    }
    int GetSign(int t, int i) {
        HullTriangle3& triangle = triangles[t];
        if (triangle.time != i) {
            triangle.sign = query.ToPlane(i, triangle.vertex[0], triangle.vertex[1], triangle.vertex[2]);
            triangle.time = i;
        }
        return triangle.sign;
    }

    Query3 query;
    std::vector<HullTriangle3> triangles;
    std::vector<int> live;  // The triangles of the hull, in the order they were made.
};

}  // namespace

bool Create2(std::span<const Vector2> points, float epsilon, int& dimension, std::vector<int>& indices) {
    return ConvexHull2::Compute(points, std::max(epsilon, 0.0f), dimension, indices);
}

bool Create3(std::span<const Vector3> points, float epsilon, int& dimension, std::vector<int>& indices) {
    epsilon = std::max(epsilon, 0.0f);
    const auto info = PointSetInformation3::Compute(points, epsilon);
    if (!info) return Fail(dimension, indices);
    switch (SpannedDimension(*info)) {
        case 0:
            dimension = 0;
            indices = {0};
            return true;
        case 1: HullOnLine(points, *info, epsilon, dimension, indices); return true;
        case 2: {
            std::vector<Vector2> flat;
            flat.reserve(points.size());
            for (const Vector3& point : points) {
                const Vector3 offset = point - info->origin;
                flat.emplace_back(Dot(info->direction[0], offset), Dot(info->direction[1], offset));
            }
            return ConvexHull2::Compute(flat, epsilon, dimension, indices);
        }
        default: break;
    }

    const std::vector<Vector3> scaled = Scaled(points, *info);
    ConvexHull3 hull(scaled, info->extreme, info->extremeCCW);
    for (int i = 0; i < int(points.size()); ++i) {
        if (!hull.Update(i)) return Fail(dimension, indices);
    }
    dimension = 3;
    indices = hull.ExtractIndices();
    return true;
}

}  // namespace undercut::geometry::ConvexHull
