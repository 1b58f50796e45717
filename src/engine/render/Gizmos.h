#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Matrix4x4.h"

namespace undercut {

/// One figure of a gizmo pass, already placed in the world.
struct GizmoShape {
    enum class Kind { Line, Sphere, WireSphere, Cube };

    Kind kind = Kind::Line;
    Color colour;
    Vector3 from;  // A line's start, else the centre.
    Vector3 to;    // A line's end.
    float radius = 0;
    Matrix4x4 matrix = Matrix4x4::Identity();  // A cube's placement; its corners are matrix * (centre ± size / 2).
    Vector3 size;
};
using GizmoList = std::vector<GizmoShape>;

/// Debugging figures in world space, for a viewer to show: the geometry test scenes and the paths draw them. The
/// figures go to the list of the current `GizmoRecording`; with none, they are dropped, so all runs without a window.
class Gizmos {
public:
    static void DrawLine(Vector3 from, Vector3 to);
    /// Solid.
    static void DrawSphere(Vector3 centre, float radius);
    static void DrawWireSphere(Vector3 centre, float radius);
    /// Solid, under `matrix`.
    static void DrawCube(Vector3 centre, Vector3 size);

    static inline Color color = Color::White;
    /// Places the points of the figures drawn after it.
    static inline Matrix4x4 matrix = Matrix4x4::Identity();
};

/// Collects the figures drawn while it lives, from white under the identity.
class GizmoRecording {
public:
    explicit GizmoRecording(GizmoList& list);
    GizmoRecording(const GizmoRecording&) = delete;
    GizmoRecording& operator=(const GizmoRecording&) = delete;
    ~GizmoRecording();

    /// Null outside a recording.
    static GizmoList* Current();

private:
    GizmoList* previous;
};

}  // namespace undercut
