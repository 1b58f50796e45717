#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Time.h"
#include "engine/scene/GameObject.h"

namespace undercut {

/// The top of the object tree, and the frame that drives it. It works with or without a `Window`.
class World {
public:
    /// One frame: the clock, input, posted calls, scene loads, Start, FixedUpdate, Update, coroutines, LateUpdate
    /// and destruction, in that order.
    static void Step(float seconds = Time::FrameSeconds);
    /// Runs `call` early in the next frame.
    static void Post(std::function<void()> call);
    /// Destroys every object and forgets all scenes, posted calls and input.
    static void Clear();

    static std::vector<GameObject*> GetRoots();
    // These find active objects only.
    static GameObject* Find(std::string_view name);
    template <class T>
    static T* FindOfType() {
        for (GameObject* root : GetRoots()) {
            if (T* match = root->GetComponentInChildren<T>(false)) return match;
        }
        return nullptr;
    }

    static void NotifyPause(bool paused);
    static void NotifyQuit();

    /// Runs `call`, logging any exception that leaves it.
    static void Guarded(const std::function<void()>& call);

private:
    friend class Behaviour;
    friend class GameObject;

    static std::vector<std::unique_ptr<GameObject>>& Roots();
    static void Schedule(Behaviour& behaviour);
    static void ScheduleDestruction(GameObject& object);
    static void ScheduleDestruction(Behaviour& behaviour);
    static void StartNewcomers();
    static void ForEachRunning(void (Behaviour::*callback)());
    static void DropIdleBehaviours();
    static void DeleteDestroyed();
};

}  // namespace undercut
