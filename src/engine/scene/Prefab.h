#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"

namespace undercut {

/// A recipe for an object tree: a QML file, an inline `Component`, or a function.
class Prefab {
public:
    /// Fills in a new object that is still inactive; returns whether the recipe wants it active.
    using Builder = std::function<bool(GameObject& root)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name(std::move(name)), builder(std::move(builder)) {}
    /// The file `name`.qml, anywhere under assets/ui. Throws if there is none.
    static Prefab Named(const std::string& name);

    explicit operator bool() const { return static_cast<bool>(builder); }
    const std::string& GetName() const { return name; }

    /// A new copy, last under `parent`. With `activate` false it stays inactive, so nothing in it wakes yet.
    GameObject& Instantiate(GameObject* parent, bool activate = true) const;
    /// The same, giving the `T` on the copy's root. Throws if it has none.
    template <class T>
    T& Instantiate(GameObject* parent, bool activate = true) const {
        T* behaviour = Instantiate(parent, activate).GetComponent<T>();
        if (!behaviour) throw std::logic_error("The root of " + name + " lacks the behaviour asked for");
        return *behaviour;
    }

private:
    std::string name;
    Builder builder;
};

}  // namespace undercut
