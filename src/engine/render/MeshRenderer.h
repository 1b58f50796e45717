#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// Draws a mesh at its object's transform, for any camera whose stage holds the object.
class MeshRenderer : public Behaviour {
public:
    /// A new object under `parent` that draws `mesh`.
    static MeshRenderer& Create(GameObject& parent, std::string name, Mesh mesh, Surface surface = Surface::Matte);

    void SetMesh(Mesh newMesh);
    /// Null before the first `SetMesh`. A change gives a new pointer, by which a viewport notices it.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }

    Surface surface = Surface::Matte;

private:
    std::shared_ptr<const Mesh> mesh;
};

/// Paints every vertex of its object's mesh in one colour, at the start.
class MeshColourizer : public Behaviour {
public:
    Color colour = Color::White;

protected:
    void Start() override;
};

}  // namespace undercut
