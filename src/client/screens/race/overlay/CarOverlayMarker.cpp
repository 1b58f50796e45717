/*
 * Keeps a label above its car in three steps: Project anchors it on the screen, ResolvePlacement
 * picks a height clear of the rivals, and EaseLabel moves it there over several frames. Rivals are
 * judged by the height they are heading for, not the one they have reached, so a choice does not
 * waver while they move.
 */
#include "client/screens/race/overlay/CarOverlayMarker.h"

#include <algorithm>
#include <cmath>

#include "base/Easing.h"
#include "client/scene/CarMarker.h"
#include "engine/Ui.h"
#include "engine/render/Camera.h"
#include "model/game/GameClock.h"
#include "model/race/cars/RaceCar.h"

namespace undercut {

void CarOverlayMarker::Wire(Fields& fields) {
    WIRE(fields, labelRect, labelBase);
    WIRE_OPTIONAL(fields, stemRect);  // A message's bubble has none.
    Measure();
}

// With a base of 50 and a stem of 60, the stem reaches 10 past the label's bottom and the levels
// lie 10 apart, at 50, 40, 30, 20 and 10.
void CarOverlayMarker::Measure() {
    stemHeight = stemRect ? stemRect->GetSize().y : 0;
    stemExtra = std::max(stemHeight - labelBase, 0.f);
    levelStep = labelBase / kLevels;
    labelTarget = labelHeight = labelBase;
}

void CarOverlayMarker::Project(const Camera& camera) {
    // Zero stands for a car that cannot be shown: its depth of 0 fails the test below, as does a
    // point behind the camera.
    const Vector3 onScreen =
        car && CarMarker::IsOnShow(*car) ? camera.WorldToScreenPoint(car->transformState.GetPosition()) : Vector3::Zero;
    SetActive(onScreen.z > 0 && IsWanted());
    if (IsActiveSelf()) MoveTo(onScreen.XY());
}

void CarOverlayMarker::MoveTo(Vector2 screenPoint) {
    anchor = screenPoint;
    // Read again on each move, because the overlap test needs the label's present size.
    labelSize = labelRect->GetSize();
    GetGameObject().GetRect().SetScreenPosition(anchor);
}

void CarOverlayMarker::ResolvePlacement(std::span<const CarOverlayMarker* const> rivals) {
    if (rivals.empty()) return;
    for (int level = 0; level < kLevels; ++level) {
        // Starts at the full base and stops one step above the car, never at 0.
        const float height = labelBase - static_cast<float>(level) * levelStep;
        const Rect own = GetLabelRect(height);
        const bool isBlocked = std::ranges::any_of(rivals, [&](const CarOverlayMarker* rival) {
            const Rect other = rival->GetLabelRect(rival->labelTarget);
            return own.Overlaps(
                {other.x - kMargin / 2, other.y + kMargin / 2, other.width + kMargin, other.height + kMargin});
        });
        if (isBlocked) continue;
        labelTarget = height;
        break;
    }
    EaseLabel();
}

void CarOverlayMarker::EaseLabel() {
    constexpr float kSettled = 0.001f;  // Of a point, closer than anyone could see.
    constexpr float kPace = 7;
    if (std::abs(labelHeight - labelTarget) < kSettled) return;
    // Eased from where the label is now, so a target that changes midway bends the movement
    // without a jump.
    labelHeight =
        Easing::Ease(EaseType::CubicInOut, labelHeight, labelTarget, kPace * GameClock::GetClampedUnscaledDelta());
    SetProperty("lift", labelHeight);
    if (!stemRect) return;
    // With a base of 50, an extra of 10 and a stem of 60, a label at 20 gives 30 / 60, so the stem
    // shrinks to 30 and still ends 10 past the label's bottom.
    const float reach = std::clamp(std::abs(labelHeight + stemExtra) / (labelBase + stemExtra), 0.f, 1.f);
    stemRect->SetHeight(reach * stemHeight);
}

Rect CarOverlayMarker::GetLabelRect(float height) const {
    return {anchor.x - labelSize.x / 2, anchor.y + height, labelSize.x, labelSize.y};
}

}  // namespace undercut
