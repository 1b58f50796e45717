#include "client/screens/race/overlay/CarOverlayMarker.h"

#include <algorithm>
#include <cmath>

#include "client/scene/CarMarker.h"
#include "engine/Ui.h"
#include "engine/render/Camera.h"
#include "model/race/cars/RaceCar.h"

namespace undercut {

void CarOverlayMarker::Wire(Fields& fields) {
    WIRE(fields, labelRect, labelBase);
    Measure();
}

void CarOverlayMarker::Measure() {
    levelStep = labelBase / kLevels;
    labelTarget = labelBase;
}

void CarOverlayMarker::Project(const Camera& camera) {
    const Vector3 onScreen =
        car && CarMarker::IsOnShow(*car) ? camera.WorldToScreenPoint(car->transformState.GetPosition()) : Vector3::Zero;
    SetActive(onScreen.z > 0 && IsWanted());
    if (IsActiveSelf()) MoveTo(onScreen.XY());
}

void CarOverlayMarker::MoveTo(Vector2 screenPoint) {
    anchor = screenPoint;
    labelSize = labelRect->GetSize();
    GetGameObject().GetRect().SetScreenPosition(anchor);
}

void CarOverlayMarker::ResolvePlacement(std::span<const CarOverlayMarker* const> rivals) {
    if (rivals.empty()) return;
    for (int level = 0; level < kLevels; ++level) {
        const float height = labelBase - static_cast<float>(level) * levelStep;
        const Rect own = GetLabelRect(height);
        const bool isBlocked = std::ranges::any_of(rivals, [&](const CarOverlayMarker* rival) {
            const Rect other = rival->GetLabelRect(rival->labelTarget);
            return own.Overlaps(
                {other.x - kMargin / 2, other.y + kMargin / 2, other.width + kMargin, other.height + kMargin});
        });
        if (isBlocked) continue;
        if (std::exchange(labelTarget, height) != height) SetProperty("lift", labelTarget);
        return;
    }
}

Rect CarOverlayMarker::GetLabelRect(float height) const {
    return {anchor.x - labelSize.x / 2, anchor.y + height, labelSize.x, labelSize.y};
}

}  // namespace undercut
