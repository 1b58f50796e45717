/*
 * Applies requested moves at the fixed step and clears them; of several requests between steps,
 * the last counts.
 */
#include "engine/scene/Rigidbody.h"

#include "engine/scene/GameObject.h"

namespace undercut {

REGISTER_BEHAVIOUR(Rigidbody);

void Rigidbody::FixedUpdate() {
    if (movedPosition) GetTransform().SetPosition(*std::exchange(movedPosition, std::nullopt));
    if (movedRotation) GetTransform().SetRotation(*std::exchange(movedRotation, std::nullopt));
}

}  // namespace undercut
