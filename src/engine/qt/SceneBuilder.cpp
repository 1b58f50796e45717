/*
 * Turns trees of QML items into game objects with wired behaviours. A prefab's recipe ends in
 * Instantiate, while late items come in through AdoptLateItems, and both let Visit and Bind call
 * each other down the tree. On the way the builder gathers scripts and the objects held inactive.
 * Finish must follow the walk, to wire the first and then wake the second.
 */
#include "engine/qt/SceneBuilder.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include "engine/qt/QtBackend.h"
#include "engine/qt/QtVisual.h"
#include "engine/qt/Script.h"

namespace undercut {
namespace {

/// Empty for an item that needs no object.
std::string ObjectNameOf(const QQuickItem& item, const QList<Script*>& blocks) {
    QString name = item.objectName();
    // An item with the id `door` and no object name becomes "door". With neither, the last block's
    // type is used, so an item that has a block never stays nameless.
    if (const QQmlContext* context = qmlContext(&item); context && name.isEmpty()) name = context->nameForObject(&item);
    if (name.isEmpty() && !blocks.isEmpty())
        name = blocks.back()->GetType().isEmpty() ? "Item" : blocks.back()->GetType();
    return name.toStdString();
}

/// Qt tells only whether an item is visible with all its ancestors, so a hidden item is shown for as long as the
/// items inside it are being looked at.
class TemporaryReveal {
public:
    // An item counts as hidden only if its parent is visible, since otherwise the cause may lie
    // further up.
    explicit TemporaryReveal(QQuickItem& item)
        : item(item), hidden(!item.isVisible() && item.parentItem() && item.parentItem()->isVisible()) {
        if (hidden && !item.childItems().isEmpty()) item.setVisible(true);
    }
    ~TemporaryReveal() {
        if (hidden) item.setVisible(false);
    }

    bool WasHidden() const { return hidden; }

private:
    QQuickItem& item;
    bool hidden;
};

}  // namespace

Prefab SceneBuilder::PrefabOf(QQmlComponent& component, std::string name) {
    return Prefab(std::move(name),
                  [recipe = QPointer(&component)](GameObject& root) { return Instantiate(Required(recipe), root); });
}

bool SceneBuilder::Instantiate(QQmlComponent& component, GameObject& root) {
    if (!component.isReady()) throw std::runtime_error(component.errorString().trimmed().toStdString());
    QQmlContext* context = component.creationContext();
    // Bindings wait for completeCreate, so the item is already on the stage when they are first
    // evaluated.
    QObject* created = component.beginCreate(context ? context : component.engine()->rootContext());
    if (!created) throw std::runtime_error(component.errorString().trimmed().toStdString());
    auto* item = qobject_cast<QQuickItem*>(created);
    if (item) item->setParentItem(&QtBackend::Get().GetStage());
    component.completeCreate();
    if (!item) {
        delete created;
        throw std::runtime_error("The root of " + root.name + " is not an item");
    }

    SceneBuilder builder;
    const bool visible = builder.Bind(*item, root, Script::TakeWaiting(*item));
    builder.Finish();
    return visible;
}

void SceneBuilder::AdoptLateItems() {
    // The objects are found from the top down, so their order does not depend on the order of the waiting items.
    std::vector<GameObject*> hosts;
    // Several waiting items may share the nearest ancestor that has an object, which is then
    // listed once.
    for (QQuickItem* item : Script::GetWaitingItems()) {
        while (item && !QtVisual::ObjectOf(item)) item = item->parentItem();
        GameObject* host = QtVisual::ObjectOf(item);
        if (host && std::find(hosts.begin(), hosts.end(), host) == hosts.end()) hosts.push_back(host);
    }
    SceneBuilder builder;
    for (GameObject* host : hosts) {
        for (QQuickItem* child : QtVisual::ItemOf(*host)->childItems()) builder.Visit(*child, *host);
    }
    builder.Finish();
}

void SceneBuilder::Visit(QQuickItem& item, GameObject& parent) {
    // A Repeater places its items beside itself, so passing it over loses none. Items with an
    // object are skipped too, which lets AdoptLateItems go over the old children again.
    if (QtVisual::ObjectOf(&item) || item.inherits("QQuickRepeater")) return;
    const QList<Script*> blocks = Script::TakeWaiting(item);
    std::string name = ObjectNameOf(item, blocks);
    if (name.empty()) {
        const TemporaryReveal reveal(item);
        for (QQuickItem* child : item.childItems()) Visit(*child, parent);
        return;
    }

    GameObject& object = GameObject::Create(std::move(name), &parent);
    // Below an inactive parent nothing could wake anyway, so only the top object of a new branch
    // is held back.
    const bool wouldWake = parent.IsActiveInHierarchy();
    if (wouldWake) object.SetActive(false);
    if (!Bind(item, object, blocks)) {
        object.SetActive(false);
    } else if (wouldWake) {
        heldInactive.push_back(&object);
    }
}

bool SceneBuilder::Bind(QQuickItem& item, GameObject& object, const QList<Script*>& blocks) {
    bool visible = true;
    {
        const TemporaryReveal reveal(item);
        visible = !reveal.WasHidden();
        for (QQuickItem* child : item.childItems()) Visit(*child, object);
    }
    // The reveal has ended here, so a hidden item is hidden again before its visual is made.
    object.SetVisual(std::make_unique<QtVisual>(object, item, visible));
    for (Script* script : blocks) {
        script->Attach(object);
        scripts.push_back(script);
    }
    return visible;
}

void SceneBuilder::Finish() {
    // The whole tree exists by now, and nothing held back wakes until the last script is wired.
    for (Script* script : scripts) script->WireBehaviour();
    for (GameObject* object : heldInactive) object->SetActive(true);
}

}  // namespace undercut
