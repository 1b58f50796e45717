#pragma once

#include <QList>
#include <vector>

#include "engine/scene/Prefab.h"

class QQmlComponent;
class QQuickItem;

namespace undercut {

class Script;

/// Gives freshly made QML items their objects and wired behaviours.
class SceneBuilder {
public:
    /// The prefab works for as long as `component` lives.
    static Prefab PrefabOf(QQmlComponent& component, std::string name = "Copy");
    /// Takes in the items that a `Repeater` or `Loader` has made since their scene was loaded.
    static void AdoptLateItems();

private:
    static bool Instantiate(QQmlComponent& component, GameObject& root);

    void Visit(QQuickItem& item, GameObject& parent);
    bool Bind(QQuickItem& item, GameObject& object, const QList<Script*>& blocks);
    void Finish();

    std::vector<Script*> scripts;           // Children before their parents.
    std::vector<GameObject*> heldInactive;  // Until they are wired.
};

}  // namespace undercut
