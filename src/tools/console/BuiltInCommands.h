#pragma once

#include <functional>

#include "engine/UiFwd.h"

namespace undercut {

/// Registers the commands that every console has: quit, help, and loading, unloading and activating a scene.
class BuiltInCommands : public Behaviour {
public:
    static void RegisterAll();
    /// At once for a delay of 0, else on a coroutine of `host`.
    static void InvokeAfterDelay(Behaviour& host, std::function<void()> action, float seconds);

protected:
    void Awake() override { RegisterAll(); }
};

}  // namespace undercut
