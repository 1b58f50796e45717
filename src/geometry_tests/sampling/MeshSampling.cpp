/*
 * Scatters random points over a mesh, thinned out by the brightness of a ring-patterned texture. A
 * mesh becomes a triangle source, each point drawn from it is mapped to texture coordinates, and
 * the value found there decides whether it is kept. The sphere supplies a mesh and texture
 * coordinates in matching order for this.
 */
#include "geometry_tests/sampling/MeshSampling.h"

#include <cmath>

#include "base/Lists.h"
#include "geometry/shapes/Triangle.h"

namespace undercut::geometry_tests {

// `size` must be at least 1, as lookups clamp to size - 1, and at most 46340, so that its square
// fits a 32-bit `int`.
DensityTexture::DensityTexture(int size, float rings) : size(size), red(static_cast<size_t>(size * size)) {
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured at the texel's centre and from the middle of the texture: with a size of 4,
            // column 0 gives -0.375 and column 3 gives 0.375.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) - 0.5f;
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) - 0.5f;
            const int texel = y * size + x;
            // Shifts the cosine into the range 0 to 1. With 4 rings the value falls to 0 at a
            // distance of 0.125 and is back at 1 at 0.25.
            red[static_cast<size_t>(texel)] = 0.5f + 0.5f * std::cos(std::sqrt(u * u + v * v) * rings * Math::TwoPi);
        }
    }
}

Color DensityTexture::GetPixelBilinear(float u, float v) const {
    const auto texel = [&](int x, int y) {
        // Neighbours beyond the border repeat the edge texel instead of wrapping round.
        const int index = std::clamp(y, 0, size - 1) * size + std::clamp(x, 0, size - 1);
        return red[static_cast<size_t>(index)];
    };
    // The half texel puts whole numbers at texel centres. With a size of 4, u = 0.5 gives 1.5, an
    // even mix of columns 1 and 2.
    const float x = std::clamp(u, 0.0f, 1.0f) * static_cast<float>(size) - 0.5f;
    const float y = std::clamp(v, 0.0f, 1.0f) * static_cast<float>(size) - 0.5f;
    // At u = 0, x is -0.5. `floor` gives -1 and a fraction of 0.5, where a plain cast would give 0
    // and a negative fraction.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const float top = Math::Lerp(texel(x0, y0), texel(x0 + 1, y0), fx);
    const float bottom = Math::Lerp(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx);
    const float value = Math::Lerp(top, bottom, fy);
    return {value, value, value, 1};
}

geometry::MeshTriangleSource CreateMeshSource(const Mesh& mesh, XorShiftRandom& generator) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // Every three vertices in a row form a triangle, so the indexes simply count up: six
        // vertices give 0 to 5, two triangles.
        triangles.push_back(static_cast<int>(vertices.size()));
        vertices.push_back(vertex.position);
    }
    return {vertices, triangles, generator};
}

std::vector<Vector3> SamplePointsByTexture(geometry::MeshTriangleSource& source, std::span<const Vector3> vertices,
                                           int count, std::span<const Vector2> uvs, const DensityTexture& texture,
                                           float min, float max, XorShiftRandom& generator) {
    // `count` is the number of tries, so the result may hold fewer points, or none.
    std::vector<Vector3> accepted;
    for (int i = 0; i < count; ++i) {
        std::array<int, 3> corners;
        const Vector3 p = source.SamplePoint(corners);
        // The lists come from the caller, and may be shorter than the mesh.
        const Vector3 w = geometry::Triangle3::CalcBarycentricCoords(
            p, At(vertices, corners[0]), At(vertices, corners[1]), At(vertices, corners[2]));
        const Vector2 uv = At(uvs, corners[0]) * w.x + At(uvs, corners[1]) * w.y + At(uvs, corners[2]) * w.z;
        const float value = texture.GetPixelBilinear(uv.x, uv.y).r;
        // The bounds are inclusive. A random number is drawn only for values within them, so
        // changing the order of these tests would change the sequence for a given seed.
        if (value >= min && value <= max && generator.NextFloat() < value) accepted.push_back(p);
    }
    return accepted;
}

UvSphere::UvSphere(float radius, int rings, int sectors) {
    const auto vertex = [&](int ring, int sector) {
        const float theta = Math::Pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float phi = Math::TwoPi * static_cast<float>(sector) / static_cast<float>(sectors);
        const Vector3 position =
            Vector3{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)} * radius;
        // Dividing by the radius gives the outward unit normal, so the radius must not be zero.
        mesh.vertices.push_back({position, position / radius, Color::White});
        // Pushed together with the vertex, so both lists share their indexes. The last sector gets
        // u = 1, not 0, which keeps the texture from running backwards across the seam.
        uvs.push_back({static_cast<float>(sector) / static_cast<float>(sectors),
                       static_cast<float>(ring) / static_cast<float>(rings)});
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int sector = 0; sector < sectors; ++sector) {
            // Two triangles for each patch, with shared corners repeated: 2 rings of 4 sectors
            // give 48 vertices. At each pole one of the two shrinks to practically no area.
            for (const auto& [r, s] : {std::pair{ring, sector},
                                       {ring + 1, sector},
                                       {ring + 1, sector + 1},
                                       {ring, sector},
                                       {ring + 1, sector + 1},
                                       {ring, sector + 1}}) {
                vertex(r, s);
            }
        }
    }
}

}  // namespace undercut::geometry_tests
