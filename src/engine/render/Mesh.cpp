/*
 * Grows a box outwards from the first vertex, so an empty mesh throws std::out_of_range instead of
 * giving bounds.
 */
#include "engine/render/Mesh.h"

namespace undercut {

Mesh::Bounds Mesh::GetBounds() const {
    Bounds bounds{vertices.at(0).position, vertices.at(0).position};
    for (const Vertex& vertex : vertices) {
        bounds.least = Vector3::Min(bounds.least, vertex.position);
        bounds.greatest = Vector3::Max(bounds.greatest, vertex.position);
    }
    return bounds;
}

}  // namespace undercut
