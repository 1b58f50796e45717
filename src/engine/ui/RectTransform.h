#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Visual.h"

namespace undercut {

/// The place and size of any item, in canvas units with y up. Moving or sizing suits items outside layouts and
/// without anchors; inside a layout, set the preferred size.
class RectTransform : public Behaviour {
public:
    using Implicit = RectTransform;
    static bool Fits(const GameObject& object);

    /// Lays out the item's contents now instead of before the next picture.
    void ForceLayout();

    Vector2 GetSize() const;
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    void SetPreferredHeight(float height);

    /// The item's centre, from the bottom-left corner of its parent item.
    Vector2 GetPosition() const;
    void SetPosition(Vector2 centre);
    Vector2 GetScreenPosition() const;
    void SetScreenPosition(Vector2 centre);
    Rect GetScreenRect() const;

    /// Degrees anticlockwise, about the item's `transformOrigin`.
    float GetRotation() const;
    void SetRotation(float degrees);
    void SetScale(float scale);
};

}  // namespace undercut
