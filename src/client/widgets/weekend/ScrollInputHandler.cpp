/*
 * Each frame either restarts the quiet period, waits it out, or moves the list one step, depending
 * on input over the area and the time since.
 */
#include "client/widgets/weekend/ScrollInputHandler.h"

#include <algorithm>

#include "client/ui/UiUtility.h"
#include "engine/Ui.h"
#include "engine/platform/Input.h"
#include "model/game/GameClock.h"

namespace undercut {

REGISTER_BEHAVIOUR(ScrollInputHandler);

void ScrollInputHandler::Wire(Fields& fields) {
    WIRE(fields, scrollView, area, scrollSeconds, idleDelay, reverse);
}

void ScrollInputHandler::Update() {
    const float seconds = GameClock::GetClampedUnscaledDelta();
    if (IsHeld()) Reset();
    if (idleSeconds < idleDelay) {
        idleSeconds += seconds;
        // Following the view while waiting lets the automatic scroll start from wherever the
        // player left the list.
        position = scrollView->GetPosition();
        return;
    }
    // Runs from 1 towards 0, or upwards if reversed. With scrollSeconds at 25, a frame of 0.05
    // seconds moves the list by 0.002.
    position = std::clamp(position + (reverse ? seconds : -seconds) / scrollSeconds, 0.0f, 1.0f);
    scrollView->SetPosition(position);
}

bool ScrollInputHandler::IsHeld() const {
    const auto isOnList = [this](Vector2 point) { return GameUtility::RectContainsPoint(*area, point); };
    return (Input::GetWheelDelta() != 0 && isOnList(Input::GetMousePosition())) ||
           std::ranges::any_of(Input::GetTouches(), isOnList, &Touch::position);
}

}  // namespace undercut
