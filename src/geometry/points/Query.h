#pragma once

#include <span>

#include "base/Vector.h"

namespace undercut::geometry {

/// Sorts indices ascending, and gives true when that took an even number of swaps.
namespace IndexSort {
bool Sort2(int& a, int& b);
bool Sort3(int& a, int& b, int& c);
}  // namespace IndexSort

/// Tells the sides of lines through borrowed vertices. Swapping two indices negates an answer exactly, rounding and
/// all.
class Query2 {
public:
    explicit Query2(std::span<const Vector2> vertices) : vertices(vertices) {}

    /// +1 to the right of the line from vertex i0 to vertex i1, -1 to its left, 0 on it.
    int ToLine(Vector2 point, int i0, int i1) const;
    int ToLine(int i, int i0, int i1) const;
    static float Det2(float a, float b, float c, float d) { return a * d - b * c; }

private:
    std::span<const Vector2> vertices;
};

/// The same for planes through three vertices.
class Query3 {
public:
    explicit Query3(std::span<const Vector3> vertices) : vertices(vertices) {}

    /// +1 on the side that (v1 - v0) x (v2 - v0) points to, -1 on the other, 0 on the plane.
    int ToPlane(Vector3 point, int i0, int i1, int i2) const;
    int ToPlane(int i, int i0, int i1, int i2) const;
    static float Det3(Vector3 row0, Vector3 row1, Vector3 row2);

private:
    std::span<const Vector3> vertices;
};

}  // namespace undercut::geometry
