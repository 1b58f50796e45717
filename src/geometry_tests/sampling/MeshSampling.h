#pragma once

#include <span>
#include <vector>

#include "engine/render/Mesh.h"
#include "geometry/sampling/SurfaceSamplers.h"

namespace undercut::geometry_tests {

/// A picture whose red channel gives a density, read with bilinear filtering: a pattern of soft rings standing in
/// for a texture, since the scenes have no picture files.
class DensityTexture {
public:
    explicit DensityTexture(int size = 64, float rings = 3);
    /// u and v from 0 to 1 across the picture, clamped at its edges.
    Color GetPixelBilinear(float u, float v) const;

private:
    int size;
    std::vector<float> red;
};

/// The engine mesh's triangles as the sampler's vertex and index lists.
geometry::MeshTriangleSource CreateMeshSource(const Mesh& mesh, XorShiftRandom& generator = XorShiftRandom::Shared());

/// Of `count` tries, the points whose density lies from `min` to `max` and then passes a draw below it, so that
/// inside the window they gather where the picture is bright. Throws `std::out_of_range` for a list of vertices or
/// of texture coordinates shorter than the mesh's.
std::vector<Vector3> SamplePointsByTexture(geometry::MeshTriangleSource& source, std::span<const Vector3> vertices,
                                           int count, std::span<const Vector2> uvs, const DensityTexture& texture,
                                           float min, float max, XorShiftRandom& generator = XorShiftRandom::Shared());

/// A sphere of triangles with texture coordinates by longitude and latitude.
struct UvSphere {
    explicit UvSphere(float radius, int rings = 16, int sectors = 24);

    Mesh mesh;
    std::vector<Vector2> uvs;  // One a vertex.
};

}  // namespace undercut::geometry_tests
