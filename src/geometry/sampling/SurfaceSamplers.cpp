/*
 * Draws random points on triangles in two steps: the base class picks a triangle by area, then the
 * generator picks a point inside it. The two sources differ in how triangle k finds its corners,
 * through an index list or straight from consecutive vertices. Both copy their input, so the spans
 * need not outlive the constructor.
 */
#include "geometry/sampling/SurfaceSamplers.h"

#include <stdexcept>

namespace undercut::geometry {

MeshTriangleSource::MeshTriangleSource(std::span<const Vector3> vertices, std::span<const int> triangles,
                                       XorShiftRandom& generator)
    : TriangleSampler(generator),
      vertices(vertices.begin(), vertices.end()),
      triangles(triangles.begin(), triangles.end()) {
    // Checked before the area table is built, since the lookups there and in sampling do not test
    // their indexes.
    for (int index : this->triangles) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) throw std::out_of_range("No such vertex");
    }
    // The lambda reads the copies through `this`, because the parameters hide the members of the
    // same names.
    BuildAreaTable(static_cast<int>(triangles.size() / 3), [this](int k) {
        return std::array{this->vertices[this->triangles[3 * k]], this->vertices[this->triangles[3 * k + 1]],
                          this->vertices[this->triangles[3 * k + 2]]};
    });
}

Vector3 MeshTriangleSource::SamplePoint(std::array<int, 3>& corners) {
    const int k = Next();
    // The corners keep the order of the index list, so the caller can match them to per-vertex
    // data.
    corners = {triangles[3 * k], triangles[3 * k + 1], triangles[3 * k + 2]};
    return generator->PointInTriangle(vertices[corners[0]], vertices[corners[1]], vertices[corners[2]]);
}

Vector3 MeshTriangleSource::SamplePoint() {
    std::array<int, 3> corners;
    return SamplePoint(corners);
}

// A count of zero or less gives an empty list.
std::vector<Vector3> MeshTriangleSource::SamplePoints(int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(SamplePoint());
    return points;
}

TriangleListSource::TriangleListSource(std::span<const Vector3> vertices, XorShiftRandom& generator)
    : TriangleSampler(generator), vertices(vertices.begin(), vertices.end()) {
    // Whole triangles only: 8 vertices make 2, and the last two are never drawn.
    BuildAreaTable(static_cast<int>(vertices.size() / 3), [this](int k) {
        return std::array{this->vertices[3 * k], this->vertices[3 * k + 1], this->vertices[3 * k + 2]};
    });
}

Vector3 TriangleListSource::SamplePoint() {
    const int k = Next();
    return generator->PointInTriangle(vertices[3 * k], vertices[3 * k + 1], vertices[3 * k + 2]);
}

std::vector<Vector3> TriangleListSource::SamplePoints(int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back(SamplePoint());
    return points;
}

}  // namespace undercut::geometry
