#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Vector.h"

namespace undercut {

/// Coloured triangles, lines or points. A triangle's front is the side from which its corners run clockwise.
struct Mesh {
    enum class Topology { Triangles, Lines, Points };

    struct Vertex {
        Vector3 position;
        Vector3 normal;  // Zero for a vertex that glows with its own colour, whatever the light.
        Color colour;
    };
    /// The corners of the smallest box, along the mesh's own axes, that holds every vertex.
    struct Bounds {
        Vector3 least, greatest;
    };

    /// Of a mesh with at least one vertex.
    Bounds GetBounds() const;

    Topology topology = Topology::Triangles;
    std::vector<Vertex> vertices;
};

/// How a mesh takes the light.
enum class Surface {
    Matte,
    Polished,
    Translucent,  // By its vertices' alpha, and seen from both sides.
    Shadow,       // Translucent, and fades with the sun.
};

}  // namespace undercut
