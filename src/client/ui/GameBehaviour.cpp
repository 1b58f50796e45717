/*
 * Walks the objects in and below a root and calls the set-up or release hook of each behaviour
 * found.
 */
#include "client/ui/GameBehaviour.h"

#include "engine/Ui.h"

namespace undercut {

void GameBehaviour::SetUpAll(GameObject& root) {
    for (GameBehaviour* behaviour : root.GetComponentsInChildren<GameBehaviour>()) behaviour->SetUpHook();
}

void GameBehaviour::ReleaseAll(GameObject& root) {
    // Listeners go first, so that no control calls into a behaviour already released.
    for (Selectable* control : root.GetComponentsInChildren<Selectable>()) control->RemoveAllListeners();
    for (GameBehaviour* behaviour : root.GetComponentsInChildren<GameBehaviour>()) behaviour->BaseHook();
}

}  // namespace undercut
