#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

class MeshRenderer;

/// Lines and points for one frame, in its object's space: draw them again in every `Update`.
class LineDrawer : public Behaviour {
public:
    void DrawLine(Vector3 from, Vector3 to, Color colour);
    void DrawPoint(Vector3 position, Color colour);

    /// What was drawn in the last frame.
    Ref<MeshRenderer> lineRenderer;
    Ref<MeshRenderer> pointRenderer;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<Mesh::Vertex> lines;
    std::vector<Mesh::Vertex> points;
};

}  // namespace undercut
