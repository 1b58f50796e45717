/*
 * Turns draw calls into shapes, stamps them with the current colour and appends them to the list
 * of the innermost recording. Recordings nest through `previous`, so they must end in the reverse
 * order of their start.
 */
#include "engine/render/Gizmos.h"

namespace undercut {
namespace {

GizmoList* current = nullptr;

void Record(GizmoShape shape) {
    if (!current) return;
    shape.colour = Gizmos::color;
    current->push_back(shape);
}

}  // namespace

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    Record({.kind = GizmoShape::Kind::Line, .from = matrix.MultiplyPoint(from), .to = matrix.MultiplyPoint(to)});
}

void Gizmos::DrawSphere(Vector3 centre, float radius) {
    Record({.kind = GizmoShape::Kind::Sphere, .from = matrix.MultiplyPoint(centre), .radius = radius});
}

void Gizmos::DrawWireSphere(Vector3 centre, float radius) {
    Record({.kind = GizmoShape::Kind::WireSphere, .from = matrix.MultiplyPoint(centre), .radius = radius});
}

void Gizmos::DrawCube(Vector3 centre, Vector3 size) {
    // Unlike the other figures, the centre stays untransformed here: the matrix travels with the
    // shape, and applying it now would place the cube twice.
    Record({.kind = GizmoShape::Kind::Cube, .from = centre, .matrix = matrix, .size = size});
}

GizmoRecording::GizmoRecording(GizmoList& list) : previous(current) {
    current = &list;
    Gizmos::color = Color::White;
    Gizmos::matrix = Matrix4x4::Identity();
}

GizmoRecording::~GizmoRecording() {
    current = previous;
}

GizmoList* GizmoRecording::Current() {
    return current;
}

}  // namespace undercut
