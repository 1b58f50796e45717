/*
 * Breaks shapes down into triangles and appends them to a mesh that the builder only points at, so
 * the mesh must outlive the builders made from it. At, Rotated and Glowing leave their own builder
 * alone and return a changed copy that writes to the same mesh. The larger shapes are made of
 * smaller ones until they reach Triangle, the one place that converts corners through ToMesh and
 * adds vertices.
 */
#include "engine/render/MeshBuilder.h"

#include <array>

namespace undercut {
namespace {

// A unit vector in the level plane: index 0 points along x and, with 4 sides, index 1 points along
// z.
Vector3 SpokeOf(int index, int sides) {
    const float angle = Math::TwoPi * static_cast<float>(index) / static_cast<float>(sides);
    return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

MeshBuilder MeshBuilder::At(Vector3 position, float yaw, float size) const {
    const float cosine = std::cos(yaw * Math::Deg2Rad) * size, sine = std::sin(yaw * Math::Deg2Rad) * size;
    MeshBuilder moved = *this;
    moved.origin = ToMesh(position);
    moved.right = right * cosine - forward * sine;
    moved.up = up * size;
    moved.forward = right * sine + forward * cosine;
    return moved;
}

MeshBuilder MeshBuilder::Rotated(Quaternion turn) const {
    MeshBuilder turned = *this;
    // Taking the origin off again leaves only a direction, with the scale of this frame still in
    // it.
    turned.right = ToMesh(turn * Vector3::Right) - origin;
    turned.up = ToMesh(turn * Vector3::Up) - origin;
    turned.forward = ToMesh(turn * Vector3::Forward) - origin;
    return turned;
}

MeshBuilder MeshBuilder::Glowing(bool glow) const {
    MeshBuilder lit = *this;
    lit.glowing = glow;
    return lit;
}

void MeshBuilder::Triangle(Vector3 a, Vector3 b, Vector3 c, Color colour) const {
    a = ToMesh(a), b = ToMesh(b), c = ToMesh(c);
    // The normal is worked out in mesh space, so it needs no turning of its own. Coinciding
    // corners give a zero normal and are dropped; where a Lathe ring has radius 0, this leaves one
    // triangle of each Quad.
    const Vector3 normal = Vector3::Cross(b - a, c - a).Normalized();
    if (normal == Vector3::Zero) return;
    for (Vector3 corner : {a, b, c}) mesh->vertices.push_back({corner, glowing ? Vector3::Zero : normal, colour});
}

void MeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour) const {
    Triangle(a, b, c, colour);
    Triangle(a, c, d, colour);
}

void MeshBuilder::Floor(std::span<const Vector3> corners, Color colour) const {
    // A fan from the first corner: 5 corners give 3 triangles, and fewer than 3 give none.
    for (size_t i = 2; i < corners.size(); ++i) {
        const Vector3 a = corners[0], b = corners[i - 1], c = corners[i];
        const bool facesUp = Vector3::Cross(b - a, c - a).y > 0;
        Triangle(a, facesUp ? b : c, facesUp ? c : b, colour);
    }
}

void MeshBuilder::Floor(std::initializer_list<Vector3> corners, Color colour) const {
    Floor(std::span(corners.begin(), corners.size()), colour);
}

void MeshBuilder::Slab(Vector3 centre, Vector2 size, Color colour) const {
    const Vector3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
    Quad(centre - x - z, centre - x + z, centre + x + z, centre + x - z, colour);
}

void MeshBuilder::Disc(Vector3 centre, float radius, int sides, Color colour) const {
    std::vector<Vector3> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(centre + SpokeOf(i, sides) * radius);
    Floor(corners, colour);
}

void MeshBuilder::Box(Vector3 base, Vector3 size, Color walls, Color top) const {
    const Vector3 x{size.x / 2, 0, 0}, z{0, 0, size.z / 2}, rise{0, size.y, 0};
    const std::array corners{base - x - z, base + x - z, base + x + z, base - x + z};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector3 a = corners[i], b = corners[(i + 1) % corners.size()];
        Quad(a, a + rise, b + rise, b, walls);
    }
    Slab(base + rise, size.XZ(), top);
}

void MeshBuilder::Roof(Vector3 base, Vector3 size, Color colour) const {
    const Vector3 x{size.x / 2, 0, 0}, z{0, 0, size.z / 2}, ridge = base + Vector3::Up * size.y;
    Quad(base - x - z, ridge - x, ridge + x, base + x - z, colour);
    Quad(base + x + z, ridge + x, ridge - x, base - x + z, colour);
    Triangle(base + x - z, ridge + x, base + x + z, colour);
    Triangle(base - x + z, ridge - x, base - x - z, colour);
}

void MeshBuilder::Beam(Vector3 from, Vector3 to, float thickness, Color colour) const {
    const Vector3 span = to - from;
    // The box's upward axis is turned along the span, so its height becomes the bar's length; the
    // end at `from` stays open, as a box has no underside.
    At(from)
        .Rotated(Quaternion::FromToRotation(Vector3::Up, span))
        .Box({}, {thickness, span.Magnitude(), thickness}, colour);
}

void MeshBuilder::Lathe(Vector3 base, std::initializer_list<Ring> outline, int sides, Color colour) const {
    for (int i = 0; i < sides; ++i) {
        const Vector3 a = SpokeOf(i, sides), b = SpokeOf(i + 1, sides);
        const auto point = [&](Vector3 spoke, Ring ring) {
            return base + spoke * ring.radius + Vector3::Up * ring.height;
        };
        for (const Ring* ring = outline.begin(); ring + 1 < outline.end(); ++ring) {
            // Going up the outline before going round makes the faces look outwards; an outline
            // listed from the top down would turn them inwards.
            Quad(point(a, ring[0]), point(a, ring[1]), point(b, ring[1]), point(b, ring[0]), colour);
        }
    }
}

}  // namespace undercut
