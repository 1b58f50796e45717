#pragma once

#include <initializer_list>
#include <span>

#include "base/Quaternion.h"
#include "engine/render/Mesh.h"

namespace undercut {

/// Adds flat-shaded shapes to a mesh. Shapes are given in the builder's own frame, and stand on their base point.
class MeshBuilder {
public:
    /// A point on the outline of a turned shape.
    struct Ring {
        float radius = 0;
        float height = 0;
    };

    explicit MeshBuilder(Mesh& mesh) : mesh(&mesh) {}

    /// A builder whose frame is moved, turned (degrees, clockwise from above) and scaled within this one's.
    MeshBuilder At(Vector3 position, float yaw = 0, float size = 1) const;
    MeshBuilder Rotated(Quaternion turn) const;
    /// A builder whose shapes glow.
    MeshBuilder Glowing(bool glow = true) const;

    void Triangle(Vector3 a, Vector3 b, Vector3 c, Color colour) const;
    void Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color colour) const;
    /// A convex polygon that faces upwards, whichever way its corners run.
    void Floor(std::span<const Vector3> corners, Color colour) const;
    void Floor(std::initializer_list<Vector3> corners, Color colour) const;
    /// A level rectangle; `size` is along x and z.
    void Slab(Vector3 centre, Vector2 size, Color colour) const;
    void Disc(Vector3 centre, float radius, int sides, Color colour) const;

    /// Without an underside.
    void Box(Vector3 base, Vector3 size, Color walls, Color top) const;
    void Box(Vector3 base, Vector3 size, Color colour) const { Box(base, size, colour, colour); }
    /// A pitched roof with its ridge along x.
    void Roof(Vector3 base, Vector3 size, Color colour) const;
    /// A square bar between two points.
    void Beam(Vector3 from, Vector3 to, float thickness, Color colour) const;
    /// Turns an outline, given from the bottom up, about the vertical.
    void Lathe(Vector3 base, std::initializer_list<Ring> outline, int sides, Color colour) const;

    Vector3 ToMesh(Vector3 point) const { return origin + right * point.x + up * point.y + forward * point.z; }

private:
    Mesh* mesh;
    Vector3 origin;
    Vector3 right = Vector3::Right, up = Vector3::Up, forward = Vector3::Forward;
    bool glowing = false;
};

}  // namespace undercut
