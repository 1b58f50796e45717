/*
 * Keeps the last reported scroll position and passes requests on to the visual. SetPosition and
 * ScrollToChild do not store a position themselves when there is a visual; the field follows its
 * `move` event through OnMoved, which also raises `scrolled`.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <utility>

#include "base/Math.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Visual.h"

namespace undercut {

REGISTER_BEHAVIOUR(ScrollView);

void ScrollView::Wire(Fields& fields) {
    WIRE(fields, content, elasticity);
    fields.On("move", [this](const Value& newPosition) { OnMoved(newPosition.ToFloat()); });
    // A negative wired value becomes 0, and the result is written back so that the property agrees
    // with the field.
    elasticity = std::max(elasticity, 0.0f);
    SetProperty("elasticity", elasticity);
}

GameObject& ScrollView::GetContent() const {
    // Dereferences `content`, so it must be set before this is called.
    return *content;
}

void ScrollView::SetPosition(float newPosition) {
    newPosition = Math::Clamp01(newPosition);
    Visual* visual = GetGameObject().GetVisual();
    // With no visual to report the move, it is recorded here directly.
    if (!visual) return OnMoved(newPosition);
    visual->Layout();
    visual->Call("scrollToPosition", {newPosition});
}

bool ScrollView::IsHorizontal() const {
    const Visual* visual = GetGameObject().GetVisual();
    return visual && visual->Get("horizontal").ToBool();
}

void ScrollView::ScrollToChild(const GameObject& child, Alignment alignment, float alignedLength) {
    Visual* visual = GetGameObject().GetVisual();
    if (!visual || !child.GetVisual()) return;
    visual->Layout();
    // Maps Start, Centre and End to 0, 0.5 and 1, which relies on their enum values being 0, 1 and
    // 2.
    const float shareOfView = static_cast<float>(alignment) / static_cast<float>(Alignment::End);
    visual->Call("scrollToItem", {Value::Of(child.GetVisual()), shareOfView, std::max(alignedLength, 0.0f)});
}

void ScrollView::SetElasticity(float seconds) {
    seconds = std::max(seconds, 0.0f);
    // Compares after clamping: going from 0 to -1 writes nothing.
    if (std::exchange(elasticity, seconds) != seconds) SetProperty("elasticity", elasticity);
}

void ScrollView::OnMoved(float newPosition) {
    // The new position is stored before the signal, so a listener that calls GetPosition reads it.
    if (std::exchange(position, newPosition) != newPosition) scrolled.Emit();
}

}  // namespace undercut
