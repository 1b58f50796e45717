#include "geometry/points/Query.h"

#include <stdexcept>
#include <utility>

namespace undercut::geometry {
namespace {

constexpr float SideThreshold = 0;  // The answers are exact sign tests.

int SignOf(float determinant) {
    return determinant > SideThreshold ? 1 : determinant < SideThreshold ? -1 : 0;
}

template <class V>
V VertexAt(std::span<const V> vertices, int index) {
    if (index < 0 || static_cast<size_t>(index) >= vertices.size()) {
        throw std::out_of_range("A query vertex outside the vertex list");
    }
    return vertices[static_cast<size_t>(index)];
}

}  // namespace

bool IndexSort::Sort2(int& a, int& b) {
    if (a < b) return true;
    std::swap(a, b);
    return false;
}

bool IndexSort::Sort3(int& a, int& b, int& c) {
    bool even = true;
    const auto order = [&even](int& first, int& second) {
        if (first > second) {
            std::swap(first, second);
            even = !even;
        }
    };
    order(a, b);
    order(b, c);
    order(a, b);
    return even;
}

int Query2::ToLine(Vector2 point, int i0, int i1) const {
    const bool ascending = IndexSort::Sort2(i0, i1);
    const Vector2 a = VertexAt(vertices, i0), b = VertexAt(vertices, i1);
    const float determinant = (b.y - a.y) * (point.x - a.x) - (b.x - a.x) * (point.y - a.y);
    return SignOf(ascending ? determinant : -determinant);
}

int Query2::ToLine(int i, int i0, int i1) const {
    return ToLine(VertexAt(vertices, i), i0, i1);
}

int Query3::ToPlane(Vector3 point, int i0, int i1, int i2) const {
    const bool even = IndexSort::Sort3(i0, i1, i2);
    const Vector3 a = VertexAt(vertices, i0), b = VertexAt(vertices, i1), c = VertexAt(vertices, i2);
    const Vector3 p = point - a, u = b - a, w = c - a;
    const float determinant =
        w.x * (u.z * p.y - u.y * p.z) + (p.x * (u.y * w.z - u.z * w.y) + u.x * (w.y * p.z - w.z * p.y));
    return SignOf(even ? determinant : -determinant);
}

int Query3::ToPlane(int i, int i0, int i1, int i2) const {
    return ToPlane(VertexAt(vertices, i), i0, i1, i2);
}

float Query3::Det3(Vector3 row0, Vector3 row1, Vector3 row2) {
    // Expanded along the first column, in this grouping, so that rounding matches across callers.
    return row2.x * (row0.y * row1.z - row0.z * row1.y) +
           (row0.x * (row1.y * row2.z - row1.z * row2.y) + row1.x * (row0.z * row2.y - row0.y * row2.z));
}

}  // namespace undercut::geometry
