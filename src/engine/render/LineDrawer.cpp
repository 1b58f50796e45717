/*
 * Gathers vertices during a frame and hands them to two mesh renderers in `LateUpdate`. The
 * exchange empties both lists, so a frame without draw calls replaces the last figures with empty
 * meshes.
 */
#include "engine/render/LineDrawer.h"

#include <utility>

#include "engine/render/MeshRenderer.h"

namespace undercut {

void LineDrawer::Awake() {
    lineRenderer = &MeshRenderer::Create(GetGameObject(), "Lines", {});
    pointRenderer = &MeshRenderer::Create(GetGameObject(), "Points", {});
}

void LineDrawer::DrawLine(Vector3 from, Vector3 to, Color colour) {
    // Two corners in a row make one line.
    lines.push_back({from, {}, colour});
    lines.push_back({to, {}, colour});
}

void LineDrawer::DrawPoint(Vector3 position, Color colour) {
    points.push_back({position, {}, colour});
}

void LineDrawer::LateUpdate() {
    lineRenderer->SetMesh({Mesh::Topology::Lines, std::exchange(lines, {})});
    pointRenderer->SetMesh({Mesh::Topology::Points, std::exchange(points, {})});
}

}  // namespace undercut
