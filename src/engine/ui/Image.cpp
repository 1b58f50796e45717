/*
 * Mirrors the item's picture, fill and points in C++, so that the getters need not ask the scene.
 */
#include "engine/ui/Image.h"

#include "base/Math.h"
#include "engine/scene/GameObject.h"

namespace undercut {

REGISTER_BEHAVIOUR(Image);
REGISTER_BEHAVIOUR(LineGraphic);

void Image::Wire(Fields&) {
    // Starting from the scene's picture lets `SetSprite` skip a name that is already shown.
    sprite = GetGameObject().GetProperty("source").ToString();
    fill = GetGameObject().GetProperty("fill").ToFloat();
}

void Image::SetSprite(std::string_view name) {
    if (name == sprite) return;
    sprite = name;
    SetProperty("source", sprite);
}

void Image::SetFill(float share) {
    // A share of 1.4 is stored and sent as 1.
    fill = Math::Clamp01(share);
    SetProperty("fill", fill);
}

void Image::SetFillClockwise(bool clockwise) {
    SetProperty("clockwise", clockwise);
}

void LineGraphic::SetPoints(std::vector<Vector2> newPoints) {
    points = std::move(newPoints);
    SetProperty("points", Value::List(points.begin(), points.end()));
}

}  // namespace undercut
