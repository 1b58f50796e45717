/*
 * Reads its object's forward axis once, at the start, so a later turn of the object changes
 * neither the stored direction nor the logged line.
 */
#include "client/scene/effects/DirectionProbe.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "model/text/DeveloperLog.h"

namespace undercut {

REGISTER_BEHAVIOUR(DirectionProbe);

void DirectionProbe::Start() {
    direction = Vector4(GetTransform().Forward(), 0);
    DeveloperLog::Line(fmt::format("{} faces ({:.3f}, {:.3f}, {:.3f}, {:.0f})", GetGameObject().name, direction.x,
                                   direction.y, direction.z, direction.w));
}

}  // namespace undercut
