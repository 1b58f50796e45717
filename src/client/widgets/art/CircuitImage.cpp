/*
 * Turns a circuit's track plan into an outline that the image draws at whatever size it has, and
 * remembers which circuit that was.
 */
#include "client/widgets/art/CircuitImage.h"

#include "engine/Ui.h"
#include "model/race/track/TrackPlan.h"
#include "model/season/circuits/Circuit.h"

namespace undercut {

REGISTER_BEHAVIOUR(CircuitImage);

void CircuitImage::SetCircuit(const Circuit& newCircuit) {
    constexpr float kPointSpacing = 12;  // Metres; keeps hairpins round at full screen.

    circuit = newCircuit;
    const TrackPlan plan = TrackPlan::Load(newCircuit.GetSceneName());
    // The same variant must be used here and for the outline, or the points would be scaled to
    // another layout's bounds.
    const Rect bounds = plan.GetBounds(newCircuit.GetVariant());
    Value::List outline;
    for (const Vector2 point : plan.GetOutline(newCircuit.GetVariant(), kPointSpacing)) {
        // Scales to fractions of the bounds: with x from 100 and a width of 400, a point at 300
        // becomes 0.5.
        outline.emplace_back(Vector2{(point.x - bounds.x) / bounds.width, (point.y - bounds.y) / bounds.height});
    }
    // Both axes were scaled separately, so the true shape survives only in this ratio: 400 by 200
    // gives 2.
    SetProperty("aspect", bounds.width / bounds.height);
    SetProperty("outline", outline);
}

const Circuit* CircuitImage::GetCircuit() const {
    return circuit;
}

void CircuitImage::Clear() {
    circuit = nullptr;
}

void CircuitImage::OnDisable() {
    Clear();
}

}  // namespace undercut
