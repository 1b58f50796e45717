#pragma once

#include <QPointer>
#include <QQuickItem>

#include "base/Ref.h"
#include "engine/scene/Visual.h"

namespace undercut {

class GameObject;

/// The properties of any QML object. Once the object is gone, writes are ignored and reads are empty.
class QtProperties : public Properties {
public:
    explicit QtProperties(QObject& object) : object(&object) {}

    bool Has(std::string_view name) const override;
    Value Get(std::string_view name) const override;
    void Set(std::string_view name, const Value& value) override;
    Value Call(std::string_view function, const Value::List& arguments) override;

private:
    void ReportFailure(std::string_view verb, std::string_view name) const;

    QPointer<QObject> object;
};

/// Ties a `GameObject` to its QML item: each dies with the other, and the item's own `visible` is the object's
/// activity.
class QtVisual : public Visual {
public:
    QtVisual(GameObject& owner, QQuickItem& item, bool visible);
    ~QtVisual() override;

    /// Null for an item that is no object.
    static GameObject* ObjectOf(const QQuickItem* item);
    /// Null for an object without an item.
    static QQuickItem* ItemOf(const GameObject& object);
    QQuickItem* GetItem() const { return item; }
    /// Takes the top-level scenes hidden during the frame out of the window; the backend calls it once a frame.
    static void PutAwayHiddenScenes();

    bool Has(std::string_view name) const override { return properties.Has(name); }
    Value Get(std::string_view name) const override { return properties.Get(name); }
    void Set(std::string_view name, const Value& value) override { properties.Set(name, value); }
    Value Call(std::string_view function, const Value::List& arguments) override;

    void SetVisible(bool visible) override;
    void SetParent(Visual* parent) override;
    void StackBefore(Visual& sibling) override;
    void StackAfter(Visual& sibling) override;

    void Layout() override;
    Vector2 GetCentre() const override;
    void SetCentre(Vector2 centre) override;
    Rect GetScreenRect() const override;
    void SetScreenCentre(Vector2 centre) override;
    Vector2 ToItemPoint(Vector2 screenPoint) const override;

private:
    void FollowItemVisibility();
    void PlaceTopLevel();
    QQuickItem* SiblingItem(Visual& sibling) const;
    /// The canvas, or the stage that holds the item's scene while it is hidden.
    QQuickItem& Backdrop() const;

    GameObject& owner;
    QPointer<QQuickItem> item;
    const QQuickItem* key;  // Outlasts the item, to find its entry again.
    QtProperties properties;
    QMetaObject::Connection visibilityWatch;
    QMetaObject::Connection destructionWatch;
    bool shown;
    bool topLevel = false;
};

}  // namespace undercut
