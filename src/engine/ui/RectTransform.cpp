/*
 * Gives an item's geometry without storing any of it. Size, rotation and scale pass through
 * properties of the game object, while positions, the screen rectangle and layout go to its
 * visual. Where there is no visual, position getters return defaults and position setters do
 * nothing.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace undercut {

bool RectTransform::Fits(const GameObject& object) {
    return object.GetVisual() != nullptr;
}

void RectTransform::ForceLayout() {
    if (Visual* visual = GetGameObject().GetVisual()) visual->Layout();
}

Vector2 RectTransform::GetSize() const {
    return {GetGameObject().GetProperty("width").ToFloat(), GetGameObject().GetProperty("height").ToFloat()};
}

void RectTransform::SetSize(Vector2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void RectTransform::SetWidth(float width) {
    SetProperty("width", width);
}
void RectTransform::SetHeight(float height) {
    SetProperty("height", height);
}
// Writes the layout's wish and leaves the `height` property that GetSize reads untouched by this
// call.
void RectTransform::SetPreferredHeight(float height) {
    SetProperty("Layout.preferredHeight", height);
}

// Counterpart of SetPosition: both speak of the centre, not of a corner.
Vector2 RectTransform::GetPosition() const {
    const Visual* visual = GetGameObject().GetVisual();
    return visual ? visual->GetCentre() : Vector2{};
}

void RectTransform::SetPosition(Vector2 centre) {
    if (Visual* visual = GetGameObject().GetVisual()) visual->SetCentre(centre);
}

// Derived from the screen rectangle, so the two agree.
Vector2 RectTransform::GetScreenPosition() const {
    return GetScreenRect().Center();
}

void RectTransform::SetScreenPosition(Vector2 centre) {
    if (Visual* visual = GetGameObject().GetVisual()) visual->SetScreenCentre(centre);
}

Rect RectTransform::GetScreenRect() const {
    const Visual* visual = GetGameObject().GetVisual();
    return visual ? visual->GetScreenRect() : Rect{};
}

// The property counts degrees the other way round, so the sign flips on both reading and writing:
// SetRotation(30) stores -30, and this returns 30. Change both together.
float RectTransform::GetRotation() const {
    return -GetGameObject().GetProperty("rotation").ToFloat();
}
void RectTransform::SetRotation(float degrees) {
    SetProperty("rotation", -degrees);
}
void RectTransform::SetScale(float scale) {
    SetProperty("scale", scale);
}

}  // namespace undercut
