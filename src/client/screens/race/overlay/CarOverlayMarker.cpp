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
    lift = labelBase;
}

void CarOverlayMarker::Project(const Camera& camera) {
    const Vector3 onScreen =
        car && CarMarker::IsOnShow(*car) ? camera.WorldToScreenPoint(car->transformState.GetPosition()) : Vector3::Zero;
    SetActive(onScreen.z > 0 && IsWanted());
    if (!IsActiveSelf()) return;
    anchor = onScreen.XY();
    labelSize = labelRect->GetSize();
    GetGameObject().GetRect().SetScreenPosition(anchor);
}

void CarOverlayMarker::ResolvePlacement(std::span<const CarOverlayMarker* const> rivals) {
    constexpr int kLevels = 5;
    constexpr float kMargin = 4;
    for (int level = 0; level < kLevels; ++level) {
        const float candidate = labelBase * (1 - static_cast<float>(level) / kLevels);
        const Rect own = GetLabelRect(candidate);
        const bool isBlocked = std::ranges::any_of(rivals, [&](const CarOverlayMarker* rival) {
            const Rect other = rival->GetLabelRect(rival->lift);
            const Vector2 apart = own.Center() - other.Center();
            return std::abs(apart.x) < (own.width + other.width) / 2 + kMargin &&
                   std::abs(apart.y) < (own.height + other.height) / 2 + kMargin;
        });
        if (isBlocked) continue;
        if (std::exchange(lift, candidate) != candidate) SetProperty("lift", lift);
        return;
    }
}

Rect CarOverlayMarker::GetLabelRect(float atLift) const {
    return {anchor.x - labelSize.x / 2, anchor.y + atLift, labelSize.x, labelSize.y};
}

}  // namespace undercut
