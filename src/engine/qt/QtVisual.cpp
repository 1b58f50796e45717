#include "engine/qt/QtVisual.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "engine/qt/ItemTree.h"
#include "engine/qt/QtBackend.h"
#include "engine/qt/QtValues.h"
#include "engine/scene/GameObject.h"

namespace undercut {
namespace {

QHash<const QQuickItem*, GameObject*> objectsByItem;
/// Hidden top-level scenes that leave the window at the end of the frame.
std::vector<QtVisual*> leaving;

/// A context that knows the attached `Layout`, which an item's own file need not have imported.
QQmlContext* LayoutContext(QQmlEngine& engine) {
    static QPointer<QObject> importer;
    if (!importer) {
        QQmlComponent component(&engine);
        component.setData("import QtQuick; import QtQuick.Layouts; QtObject {}", {});
        importer = component.create();
        importer->setParent(&engine);
    }
    return qmlContext(importer);
}

QQmlProperty FindProperty(QObject& object, std::string_view name) {
    return name.starts_with("Layout.") ? QQmlProperty(&object, ToQString(name), LayoutContext(*qmlEngine(&object)))
                                       : QQmlProperty(&object, ToQString(name));
}

Vector2 ToVector(qreal x, qreal y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

bool QtProperties::Has(std::string_view name) const {
    return object && FindProperty(*object, name).isValid();
}

Value QtProperties::Get(std::string_view name) const {
    if (!object) return {};
    const QQmlProperty property = FindProperty(*object, name);
    if (!property.isValid()) ReportFailure("read", name);
    return ToValue(property.read());
}

void QtProperties::Set(std::string_view name, const Value& value) {
    if (object && !FindProperty(*object, name).write(ToVariant(value))) ReportFailure("write", name);
}

Value QtProperties::Call(std::string_view function, const Value::List& arguments) {
    if (!object) return {};
    QJSEngine& engine = *qmlEngine(object);
    const QJSValue target = engine.toScriptValue(object.get());
    QJSValueList converted;
    for (const Value& argument : arguments) converted.append(engine.toScriptValue(ToVariant(argument)));

    const QJSValue callee = target.property(ToQString(function));
    const QJSValue result = callee.callWithInstance(target, converted);
    if (!callee.isCallable() || result.isError()) ReportFailure("call", function);
    return ToValue(result.toVariant());
}

void QtProperties::ReportFailure(std::string_view verb, std::string_view name) const {
    const GameObject* owner = QtVisual::ObjectOf(qobject_cast<QQuickItem*>(object));
    Log::ErrorFormat("Cannot {} '{}' of {}", verb, name, owner ? owner->GetPath() : object->metaObject()->className());
}

QtVisual::QtVisual(GameObject& owner, QQuickItem& item, bool visible)
    : owner(owner), item(&item), key(&item), properties(item), shown(visible) {
    objectsByItem.insert(key, &owner);
    visibilityWatch = QObject::connect(&item, &QQuickItem::visibleChanged, [this] { FollowItemVisibility(); });
    destructionWatch = QObject::connect(&item, &QObject::destroyed, [this] {
        objectsByItem.remove(std::exchange(key, nullptr));
        this->owner.Destroy();
    });
}

QtVisual::~QtVisual() {
    std::erase(leaving, this);
    QObject::disconnect(visibilityWatch);
    QObject::disconnect(destructionWatch);
    objectsByItem.remove(key);
    delete item.get();
}

GameObject* QtVisual::ObjectOf(const QQuickItem* item) {
    return objectsByItem.value(item);
}

QQuickItem* QtVisual::ItemOf(const GameObject& object) {
    return object.GetVisual() ? static_cast<QtVisual*>(object.GetVisual())->GetItem() : nullptr;
}

Value QtVisual::Call(std::string_view function, const Value::List& arguments) {
    return properties.Call(function, arguments);
}

void QtVisual::SetVisible(bool visible) {
    if (!item || std::exchange(shown, visible) == visible) return;
    item->setVisible(visible);
    if (topLevel) PlaceTopLevel();
}

// A binding in the scene showed or hid the item. Qt reports the same for a change of an ancestor, which is no news.
void QtVisual::FollowItemVisibility() {
    if (!item || item->isVisible() == shown || !item->parentItem() || !item->parentItem()->isVisible()) return;
    shown = item->isVisible();
    owner.SetActive(shown);
}

void QtVisual::SetParent(Visual* parent) {
    if (!item) return;
    topLevel = parent == nullptr;
    QQuickItem* parentItem = topLevel ? &QtBackend::Get().GetCanvas() : static_cast<QtVisual*>(parent)->GetItem();
    item->setParent(parentItem);
    if (topLevel) return PlaceTopLevel();
    item->setParentItem(parentItem);
}

// Out of the window, a hidden screen costs neither layout, glyphs nor textures. It leaves at the end of the frame, so
// that a scene hidden and shown again within one keeps what it has drawn: a 3D view taken out of the window and put
// back would build its whole picture anew, beside the old one that the renderer lets go only a frame later.
void QtVisual::PlaceTopLevel() {
    if (shown) {
        std::erase(leaving, this);
        item->setParentItem(&QtBackend::Get().GetCanvas());
    } else if (std::ranges::find(leaving, this) == leaving.end()) {
        leaving.push_back(this);
    }
}

void QtVisual::PutAwayHiddenScenes() {
    for (QtVisual* visual : std::exchange(leaving, {})) {
        if (visual->item && visual->topLevel && !visual->shown)
            visual->item->setParentItem(&QtBackend::Get().GetStage());
    }
}

QQuickItem* QtVisual::SiblingItem(Visual& sibling) const {
    QQuickItem* other = static_cast<QtVisual&>(sibling).GetItem();
    return item && other && other->parentItem() == item->parentItem() ? other : nullptr;
}

void QtVisual::StackBefore(Visual& sibling) {
    if (const QQuickItem* other = SiblingItem(sibling)) item->stackBefore(other);
}

void QtVisual::StackAfter(Visual& sibling) {
    if (const QQuickItem* other = SiblingItem(sibling)) item->stackAfter(other);
}

// The item's own size may hang on layouts anywhere above it, so its whole scene is laid out.
void QtVisual::Layout() {
    if (!item) return;
    QQuickItem* scene = item;
    for (const QQuickItem* backdrop = &Backdrop(); scene->parentItem() && scene->parentItem() != backdrop;) {
        scene = scene->parentItem();
    }
    ItemTree::Layout(*scene);
}

Vector2 QtVisual::GetCentre() const {
    if (!item || !item->parentItem()) return {};
    return ToVector(item->x() + item->width() / 2, item->parentItem()->height() - item->y() - item->height() / 2);
}

void QtVisual::SetCentre(Vector2 centre) {
    if (!item || !item->parentItem()) return;
    item->setPosition({centre.x - item->width() / 2, item->parentItem()->height() - centre.y - item->height() / 2});
}

QQuickItem& QtVisual::Backdrop() const {
    return item->window() ? QtBackend::Get().GetCanvas() : QtBackend::Get().GetStage();
}

Rect QtVisual::GetScreenRect() const {
    if (!item) return {};
    const QRectF bounds = item->mapRectToItem(&Backdrop(), {0, 0, item->width(), item->height()});
    const Vector2 corner = ToVector(bounds.left(), Backdrop().height() - bounds.bottom());
    return {corner.x, corner.y, static_cast<float>(bounds.width()), static_cast<float>(bounds.height())};
}

void QtVisual::SetScreenCentre(Vector2 centre) {
    if (!item || !item->parentItem()) return;
    const QPointF local = item->parentItem()->mapFromItem(&Backdrop(), {centre.x, Backdrop().height() - centre.y});
    item->setPosition(local - QPointF(item->width(), item->height()) / 2);
}

Vector2 QtVisual::ToItemPoint(Vector2 screenPoint) const {
    if (!item) return {};
    const QPointF local = item->mapFromItem(&Backdrop(), {screenPoint.x, Backdrop().height() - screenPoint.y});
    return ToVector(local.x(), local.y());
}

}  // namespace undercut
