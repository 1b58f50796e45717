#pragma once

#include <array>
#include <span>
#include <vector>

#include "geometry/sampling/WeightedIndexSampler.h"

namespace undercut::geometry {

/// Random points spread evenly over an indexed triangle mesh: three vertex indexes a triangle.
class MeshTriangleSource : public TriangleSampler {
public:
    /// Throws `std::out_of_range` for no triangle or an index outside the vertices. Surplus indexes are ignored.
    MeshTriangleSource(std::span<const Vector3> vertices, std::span<const int> triangles,
                       XorShiftRandom& generator = XorShiftRandom::Shared());

    Vector3 SamplePoint();
    std::vector<Vector3> SamplePoints(int count);
    /// A point of a drawn triangle, with the vertex indexes of its corners.
    Vector3 SamplePoint(std::array<int, 3>& corners);

private:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

/// The same over a plain vertex list, three vertices a triangle.
class TriangleListSource : public TriangleSampler {
public:
    explicit TriangleListSource(std::span<const Vector3> vertices,
                                XorShiftRandom& generator = XorShiftRandom::Shared());

    Vector3 SamplePoint();
    std::vector<Vector3> SamplePoints(int count);

private:
    std::vector<Vector3> vertices;
};

}  // namespace undercut::geometry
