#pragma once

#include "base/Vector.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

/// A box that rays can hit: it lies in its object's own frame, so it turns and scales with the object.
class BoxCollider : public Behaviour {
public:
    /// Sets the box to the bounds of the mesh that the object draws; a box without a mesh stays as it is.
    void FitToMesh();

    /// Where a ray that starts at `origin` and runs along the unit `direction` first enters the box, in metres along
    /// the ray, or -1 for a miss. A ray that starts inside the box does not hit it. `normal` is then the unit normal of
    /// the face that it enters, in world space.
    float Intersect(Vector3 origin, Vector3 direction, Vector3& normal) const;

    // In the object's own frame.
    Vector3 centre{0, 0, 0};
    Vector3 size{1, 1, 1};
};

}  // namespace undercut
