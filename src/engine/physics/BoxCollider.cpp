#include "engine/physics/BoxCollider.h"

#include <cmath>

#include <limits>
#include <utility>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace undercut {

REGISTER_BEHAVIOUR(BoxCollider);

void BoxCollider::FitToMesh() {
    const MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->GetMesh() || renderer->GetMesh()->vertices.empty()) return;
    const Mesh::Bounds bounds = renderer->GetMesh()->GetBounds();
    centre = (bounds.least + bounds.greatest) / 2;
    size = bounds.greatest - bounds.least;
}

float BoxCollider::Intersect(Vector3 origin, Vector3 direction, Vector3& normal) const {
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.GetScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return -1;  // A flattened box has no inside to enter.

    // The object's frame is an affine map of the world's, so a point that lies t metres along the ray in the world
    // lies at start + t * step in the frame.
    const Vector3 local = transform.InverseTransformPoint(origin);
    const Vector3 start = local - centre;
    const Vector3 step = transform.InverseTransformPoint(origin + direction) - local;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enteredAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::fabs(size[axis]) / 2;
        if (step[axis] == 0) {
            if (std::fabs(start[axis]) > half) return -1;
            continue;
        }
        float near = (-half - start[axis]) / step[axis];
        float far = (half - start[axis]) / step[axis];
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            enteredAxis = axis;
        }
        leave = std::fmin(leave, far);
    }
    if (enteredAxis < 0 || enter < 0 || enter > leave) return -1;

    // The face's normal is the gradient of the one coordinate of the frame that stays the same across it.
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 unit;
        unit[axis] = 1;
        normal[axis] = (transform.InverseTransformPoint(origin + unit) - local)[enteredAxis];
    }
    normal = normal.Normalized() * (step[enteredAxis] > 0 ? -1.0f : 1.0f);
    return enter;
}

}  // namespace undercut
