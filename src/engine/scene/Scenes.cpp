/*
 * Keeps a table of loaded scene roots by name and a queue of loads still to be made. Load finds a
 * recipe, instantiates it at the top of the world and records the root; LoadAsync only queues, and
 * ProcessLoads later passes each entry to Load. The other lookups go through Find, which ignores
 * roots that are gone or marked as destroyed.
 */
#include "engine/scene/Scenes.h"

#include <deque>
#include <map>

#include "engine/platform/Backend.h"
#include "engine/scene/World.h"

namespace undercut::Scenes {
namespace {

// A count rather than a time budget, so that a run does not depend on the speed of the machine.
constexpr int LoadsPerFrame = 6;

struct QueuedLoad {
    std::string name;
    bool activate = true;
    std::shared_ptr<bool> done;
};

std::map<std::string, Ref<GameObject>, std::less<>> loadedScenes;
std::deque<QueuedLoad> queuedLoads;
std::string activeScene;

// Created on first use, so Register works even from a static initialiser in another source file.
std::map<std::string, Prefab>& CodeRecipes() {
    static std::map<std::string, Prefab> recipes;
    return recipes;
}

}  // namespace

GameObject& Load(const std::string& name, bool activate) {
    GameObject& root = Prefab::Named(name).Instantiate(nullptr, activate);
    loadedScenes[name] = root;
    if (activeScene.empty()) SetActive(name);
    return root;
}

Wait LoadAsync(const std::string& name, bool activate) {
    const auto done = std::make_shared<bool>(false);
    queuedLoads.push_back({name, activate, done});
    // The flag is shared, so the wait can still read it after the queue entry is gone.
    return Wait([done] { return *done; });
}

bool Unload(std::string_view name) {
    GameObject* root = Find(name);
    if (!root) return false;
    // A persistent root is forgotten here too, but its objects live on.
    loadedScenes.erase(loadedScenes.find(name));
    if (!root->persistent) root->Destroy();
    return true;
}

bool SetActive(std::string_view name) {
    if (!IsLoaded(name)) return false;
    activeScene = name;
    ActiveChanged.Emit();
    return true;
}

const std::string& GetActiveName() {
    return activeScene;
}

bool IsLoaded(std::string_view name) {
    return Find(name) != nullptr;
}

GameObject* Find(std::string_view name) {
    const auto entry = loadedScenes.find(name);
    GameObject* root = entry == loadedScenes.end() ? nullptr : entry->second.Get();
    return root && !root->IsDestroyed() ? root : nullptr;
}

bool Exists(const std::string& name) {
    return static_cast<bool>(FindRecipe(name));
}

std::vector<std::string> NamesIn(const std::string& folder) {
    return Backend::Find() ? Backend::Find()->NamesIn(folder) : std::vector<std::string>();
}

void Register(const Prefab& prefab) {
    CodeRecipes()[prefab.GetName()] = prefab;
}

Prefab FindRecipe(const std::string& name) {
    // A recipe registered by code wins over a file of the same name.
    if (const auto entry = CodeRecipes().find(name); entry != CodeRecipes().end()) return entry->second;
    return Backend::Find() ? Backend::Find()->FindPrefab(name) : Prefab();
}

void ProcessLoads() {
    for (int count = 0; count < LoadsPerFrame && !queuedLoads.empty(); ++count) {
        const QueuedLoad load = std::move(queuedLoads.front());
        // Removed before loading, so that code run by the load can queue more; those entries still
        // count towards this frame's limit.
        queuedLoads.pop_front();
        World::Guarded([&] { Load(load.name, load.activate); });
        *load.done = true;
    }
}

void Forget() {
    loadedScenes.clear();
    queuedLoads.clear();
    activeScene.clear();
}

}  // namespace undercut::Scenes
