/*
 * Hands out meshes as shared constant data, so replacing one leaves the old mesh intact for
 * whoever still holds it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/GameObject.h"

namespace undercut {

MeshRenderer& MeshRenderer::Create(GameObject& parent, std::string name, Mesh mesh, Surface surface) {
    MeshRenderer& renderer = GameObject::Create(std::move(name), &parent).AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.surface = surface;
    return renderer;
}

void MeshRenderer::SetMesh(Mesh newMesh) {
    mesh = std::make_shared<const Mesh>(std::move(newMesh));
}

void MeshColourizer::Start() {
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    // The shared mesh is constant, so a copy is painted and put in its place; meshes set later
    // keep their own colours.
    Mesh painted = *renderer->GetMesh();
    for (Mesh::Vertex& vertex : painted.vertices) vertex.colour = colour;
    renderer->SetMesh(std::move(painted));
}

}  // namespace undercut
