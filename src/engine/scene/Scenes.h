#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Prefab.h"

namespace undercut {

/// Loads scenes beside those already there. A scene is a QML file anywhere under assets/ui, known by its bare name;
/// its one root object takes that name.
namespace Scenes {

/// Loads at once and returns the root. Throws if the file is missing or broken.
GameObject& Load(const std::string& name, bool activate = true);
/// Queues the load, a few scenes a frame in the order asked for. `co_await` the result, or poll its `isOver`.
/// A failure is logged and leaves the scene unloaded.
Wait LoadAsync(const std::string& name, bool activate = true);
/// Returns false if the scene was not loaded. Its objects are deactivated now and deleted at the end of the frame.
bool Unload(std::string_view name);

/// The active scene is the first that was loaded, until another is chosen. False if that one is not loaded.
bool SetActive(std::string_view name);
const std::string& GetActiveName();
inline Signal<> ActiveChanged;

bool IsLoaded(std::string_view name);
/// The root of a loaded scene, active or not; else null.
GameObject* Find(std::string_view name);
bool Exists(const std::string& name);
/// The sorted names of the files in and below a folder of assets/ui, such as "popups".
std::vector<std::string> NamesIn(const std::string& folder);

/// Adds a scene or prefab that is built by code.
void Register(const Prefab& prefab);

// For `World` and `Prefab`.
Prefab FindRecipe(const std::string& name);
void ProcessLoads();
void Forget();

}  // namespace Scenes
}  // namespace undercut
