#include "geometry/points/Query.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace undercut::geometry {
namespace {

constexpr float SideThreshold = 0;  // The answers are exact sign tests.

int SignOf(double determinant) {
    return determinant > SideThreshold ? 1 : determinant < SideThreshold ? -1 : 0;
}

/// The offsets of a point from another, in double precision. The difference of two floats, and the product of two
/// such differences, come out exact there, so that the sign of a nearly flat corner is not lost to rounding, which in
/// single precision gives neighbouring hull faces contradicting answers for one point.
std::array<double, 2> Offset(Vector2 point, Vector2 from) {
    return {double(point.x) - from.x, double(point.y) - from.y};
}
std::array<double, 3> Offset(Vector3 point, Vector3 from) {
    return {double(point.x) - from.x, double(point.y) - from.y, double(point.z) - from.z};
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
    const auto [ux, uy] = Offset(b, a);
    const auto [px, py] = Offset(point, a);
    const double determinant = uy * px - ux * py;
    return SignOf(ascending ? determinant : -determinant);
}

int Query2::ToLine(int i, int i0, int i1) const {
    return ToLine(VertexAt(vertices, i), i0, i1);
}

int Query3::ToPlane(Vector3 point, int i0, int i1, int i2) const {
    const bool even = IndexSort::Sort3(i0, i1, i2);
    const Vector3 a = VertexAt(vertices, i0), b = VertexAt(vertices, i1), c = VertexAt(vertices, i2);
    const auto [px, py, pz] = Offset(point, a);
    const auto [ux, uy, uz] = Offset(b, a);
    const auto [wx, wy, wz] = Offset(c, a);
    const double determinant = wx * (uz * py - uy * pz) + (px * (uy * wz - uz * wy) + ux * (wy * pz - wz * py));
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
