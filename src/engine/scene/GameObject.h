#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Value.h"

namespace undercut {

class RectTransform;
class Visual;

/// A node of the object tree. It owns its behaviours and children, and may stand for an item of a scene file.
class GameObject final : public Trackable {
public:
    /// A new active object, last under `parent` or at the top of the world.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;
    /// Deactivates the object now and deletes it, with all beneath it, at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }

    // Activity. An inactive object is hidden and takes no room in a layout.
    void SetActive(bool active);
    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    // Hierarchy.
    GameObject* GetParent() const { return parent; }
    /// Makes the object the last child of `newParent`, or a top-level object for null.
    void SetParent(GameObject* newParent, bool keepWorldPlacement = false);
    bool IsDescendantOf(const GameObject& ancestor) const;
    int GetChildCount() const;
    GameObject& GetChild(int index) const;
    std::vector<GameObject*> GetChildren() const;
    int GetSiblingIndex() const;
    /// Clamps the index. Later siblings are drawn on top and laid out after earlier ones.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// The first object of that name at any depth below this one, active or not.
    GameObject* FindChild(std::string_view childName) const;
    /// The names from the top of the tree down to this object, joined by "/".
    std::string GetPath() const;

    // Behaviours. The searches include the object itself, and go in tree order.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Behaviour& AddComponent(std::unique_ptr<Behaviour> behaviour);
    /// Disables `behaviour` now and deletes it at the end of the frame; until then the searches still find it.
    void DestroyComponent(Behaviour& behaviour);
    template <class T>
    T* GetComponent() const {
        for (const auto& behaviour : behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& behaviour : behaviours) {
            if (auto* match = dynamic_cast<T*>(behaviour.get())) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) const {
        std::vector<T*> matches;
        for (Behaviour* behaviour : CollectBehaviours(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(behaviour)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        const std::vector<T*> matches = GetComponentsInChildren<T>(includeInactive);
        return matches.empty() ? nullptr : matches.front();
    }
    template <class T>
    T* GetComponentInParents() const {
        T* own = GetComponent<T>();
        return own || !parent ? own : parent->GetComponentInParents<T>();
    }

    // The drawn item. An object without one ignores writes and reads as empty.
    /// Writes a property of the QML item, such as `SetProperty("highlighted", true)`.
    void SetProperty(std::string_view property, const Value& value);
    Value GetProperty(std::string_view property) const;
    RectTransform& GetRect();
    Visual* GetVisual() const { return visual.get(); }
    void SetVisual(std::unique_ptr<Visual> newVisual);
    /// Hides the item while the object stays active.
    void SetDrawn(bool isDrawn);

    std::string name;  // For a scene's item: its `objectName`, else its id; for a root, the file's name.
    std::string tag;
    int layer = 0;  // Of its colliders, 0 to 31, for the masks of `Physics::Raycast`.
    Transform transform{*this};
    bool persistent = false;  // Outlives the unloading of the scene that it is the root of.

private:
    friend class Prefab;
    friend class World;

    explicit GameObject(std::string name);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void DeleteComponent(Behaviour& behaviour);
    std::vector<Behaviour*> CollectBehaviours(bool includeInactive) const;
    void AppendBehaviours(std::vector<Behaviour*>& found, bool includeInactive) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Behaviour*>& affected);
    void PlaceVisuals();
    void ShowVisuals();
    void RestackVisual();

    GameObject* parent = nullptr;
    std::unique_ptr<Visual> visual;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    std::vector<std::unique_ptr<GameObject>> children;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool drawn = true;
    bool destroyed = false;
};

template <class T>
T* Behaviour::GetComponent() const {
    return GetGameObject().GetComponent<T>();
}

}  // namespace undercut
