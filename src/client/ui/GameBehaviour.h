#pragma once

#include "engine/UiFwd.h"

namespace undercut {

/// A behaviour that its screen, popup layer or HUD tells when it is set up and released, whether it is active or not.
class GameBehaviour : public Behaviour {
public:
    /// Once, when the screen or HUD around it has loaded.
    virtual void SetUpHook() {}
    /// The release hook, before the scene unloads.
    virtual void BaseHook() {}

    // Each runs that hook of every `GameBehaviour` in and below `root`.
    static void SetUpAll(GameObject& root);
    static void ReleaseAll(GameObject& root);
};

}  // namespace undercut
