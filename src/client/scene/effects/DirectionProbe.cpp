#include "client/scene/effects/DirectionProbe.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "engine/scene/GameObject.h"

namespace undercut {

REGISTER_BEHAVIOUR(DirectionProbe);

void DirectionProbe::Start() {
    direction = Vector4(GetTransform().Forward(), 0);
    Log::Message(fmt::format("{} faces ({:.3f}, {:.3f}, {:.3f}, {:.0f})", GetGameObject().name, direction.x,
                             direction.y, direction.z, direction.w));
}

}  // namespace undercut
