/*
 * Small behaviours to place in a scene, each doing its one job on `Awake` or `Start`.
 */
#include "client/widgets/SceneHelpers.h"

#include "base/Log.h"
#include "client/ui/UiUtility.h"
#include "engine/Ui.h"
#include "engine/platform/Application.h"

namespace undercut {

REGISTER_BEHAVIOUR(PersistentObject);
REGISTER_BEHAVIOUR(PlatformOnlyObject);
REGISTER_BEHAVIOUR(AssetReleaser);

void PersistentObject::Awake() {
    GetGameObject().persistent = true;
}

void PlatformOnlyObject::Wire(Fields& fields) {
    WIRE_OPTIONAL(fields, iosObject, androidObject);
}
void PlatformOnlyObject::Start() {
    // Runs without asking for the platform, so both objects are hidden wherever the scene is
    // loaded.
    GameUtility::SetActiveAll({iosObject, androidObject}, false);
}

void AssetReleaser::Start() {
    // Logged before the call, so the log shows where the release began.
    Log::Message("Releasing unused assets");
    Application::ReleaseUnusedAssets();
}

}  // namespace undercut
