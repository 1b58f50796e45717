#pragma once

#include <string_view>

#include "engine/scene/Value.h"

namespace undercut {

/// The named properties and functions of an object in a scene file. An unknown name is a logged error.
class Properties {
public:
    virtual ~Properties() = default;

    virtual bool Has(std::string_view name) const = 0;
    virtual Value Get(std::string_view name) const = 0;
    /// Replaces any binding that the property had.
    virtual void Set(std::string_view name, const Value& value) = 0;
    virtual Value Call(std::string_view function, const Value::List& arguments) = 0;
};

/// The drawn item behind a `GameObject`, implemented by the back end.
class Visual : public Properties {
public:
    virtual void SetVisible(bool visible) = 0;
    /// Moves the item to the end of `parent`, or onto the canvas itself for null.
    virtual void SetParent(Visual* parent) = 0;
    virtual void StackBefore(Visual& sibling) = 0;
    virtual void StackAfter(Visual& sibling) = 0;

    /// Runs the pending layout of the item and of all inside it.
    virtual void Layout() = 0;
    /// From the bottom-left corner of the parent item.
    virtual Vector2 GetCentre() const = 0;
    virtual void SetCentre(Vector2 centre) = 0;
    /// In canvas units, from the bottom-left corner of the canvas.
    virtual Rect GetScreenRect() const = 0;
    virtual void SetScreenCentre(Vector2 centre) = 0;
    /// A screen point in the item's own coordinates, as its scene file measures them.
    virtual Vector2 ToItemPoint(Vector2 screenPoint) const = 0;
};

}  // namespace undercut
