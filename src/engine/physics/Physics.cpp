/*
 * Finds the nearest box along a ray: it walks the colliders under the world's roots and keeps the
 * best one so far in `hit`.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace undercut::Physics {

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, LayerMask layers) {
    hit = {};
    const Vector3 unit = direction.Normalized();
    if (unit == Vector3::Zero) return false;
    for (GameObject* root : World::GetRoots()) {
        for (BoxCollider* collider : root->GetComponentsInChildren<BoxCollider>(false)) {
            if (!collider->IsActiveAndEnabled() || !(layers & LayerBit(collider->GetGameObject().layer))) continue;
            Vector3 normal;
            const float distance = collider->Intersect(origin, unit, normal);
            // The test for a collider comes first because a cleared hit has distance 0, which
            // would turn every box away. `>=` keeps the earlier of two at equal distance.
            if (distance < 0 || distance > maxDistance || (hit.collider && distance >= hit.distance)) continue;
            hit = {.point = origin + unit * distance, .normal = normal, .distance = distance, .collider = collider};
        }
    }
    return hit.collider != nullptr;
}

}  // namespace undercut::Physics
