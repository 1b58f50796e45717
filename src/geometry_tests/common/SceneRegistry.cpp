/*
 * Keeps the scenes in one list for the whole program, sorted as they are added, and builds the
 * handles that scenes place under their root.
 */
#include "geometry_tests/common/SceneRegistry.h"

#include <algorithm>

namespace undercut::geometry_tests::SceneRegistry {
namespace {

std::vector<GeometryScene>& Scenes() {
    // Made on first use, so static initialisers in other source files can register scenes in
    // whatever order they run.
    static std::vector<GeometryScene> scenes;
    return scenes;
}

}  // namespace

bool Add(GeometryScene scene) {
    auto& scenes = Scenes();
    // A repeated name is kept, and lands before the older entry, so `Find` returns the newer one.
    const auto at = std::lower_bound(scenes.begin(), scenes.end(), scene.name,
                                     [](const GeometryScene& s, const std::string& name) { return s.name < name; });
    scenes.insert(at, std::move(scene));
    return true;
}

const std::vector<GeometryScene>& All() {
    return Scenes();
}

// The pointer refers into the list, and a later `Add` may invalidate it.
const GeometryScene* Find(std::string_view name) {
    for (const GeometryScene& scene : Scenes()) {
        if (scene.name == name) return &scene;
    }
    return nullptr;
}

Handle MakeHandle(GameObject& root, const std::string& name, const HandlePlacement& placement) {
    GameObject& handle = GameObject::Create(name, &root);
    handle.transform.localPosition = placement.position;
    handle.transform.localRotation = Quaternion::Euler(placement.angles);
    handle.transform.localScale = placement.scale;
    return &handle;
}

}  // namespace undercut::geometry_tests::SceneRegistry
