/*
 * Looks up recipes by name and turns them into object trees.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Scenes.h"

namespace undercut {

Prefab Prefab::Named(const std::string& name) {
    Prefab prefab = Scenes::FindRecipe(name);
    if (!prefab) throw std::runtime_error("There is no scene file named " + name);
    return prefab;
}

GameObject& Prefab::Instantiate(GameObject* parent, bool activate) const {
    if (!builder) throw std::logic_error("An empty prefab cannot be instantiated");
    GameObject& root = GameObject::Create(name, parent);
    // Inactive while the builder fills it, so that no behaviour wakes in a half-built tree.
    root.SetActive(false);
    try {
        // The builder comes first because `&&` would skip it when `activate` is false.
        activate = builder(root) && activate;
    } catch (...) {
        root.Destroy();
        throw;
    }
    root.ShowVisuals();
    root.PlaceVisuals();
    root.SetActive(activate);
    return root;
}

}  // namespace undercut
