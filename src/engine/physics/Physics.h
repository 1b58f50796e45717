#pragma once

#include <cstdint>
#include <limits>

#include "base/Ref.h"
#include "base/Vector.h"
#include "engine/physics/BoxCollider.h"

namespace undercut::Physics {

/// A set of the 32 layers of `GameObject::layer`, a bit for each.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The mask of one layer alone; empty for a number outside 0 to 31.
constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0;
}

/// Where a ray met a collider.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;      // Of the face hit, unit length, in world space.
    float distance = 0;  // From the ray's origin, in metres.
    Ref<BoxCollider> collider;
};

/// Casts a ray against the colliders that are active and enabled, on an object whose layer is in `layers`, and gives
/// the nearest that it meets within `maxDistance`; of two as near, the first in the tree. On a miss `hit` is cleared.
bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kUnlimited,
             LayerMask layers = kAllLayers);

}  // namespace undercut::Physics
