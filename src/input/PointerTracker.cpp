/*
 * Turns the polled input of one frame into signals on the hub. Touches go first, and the mouse is
 * read only when there are none, so a frame reports one source or the other.
 */
#include "input/PointerTracker.h"

#include "input/GestureEventHub.h"

namespace undercut {
namespace {

void ReportButton(MouseButton button, const Signal<Vector2>& down, const Signal<Vector2>& up,
                  const Signal<Vector2>& held) {
    // The order matters: in the frame of the press only the down signal goes out, and held follows
    // from the next frame.
    if (Input::WasMousePressed(button)) {
        down.Emit(Input::GetMousePosition());
    } else if (Input::WasMouseReleased(button)) {
        up.Emit(Input::GetMousePosition());
    } else if (Input::IsMouseHeld(button)) {
        held.Emit(Input::GetMousePosition());
    }
}

}  // namespace

REGISTER_BEHAVIOUR(PointerTracker);

void PointerTracker::Update() {
    using Hub = GestureEventHub;
    for (const Touch& touch : Input::GetTouches()) {
        // A phase other than began or ended, moving or resting, goes out as held.
        const bool began = touch.phase == TouchPhase::Began, ended = touch.phase == TouchPhase::Ended;
        (began ? Hub::onTouchDown : ended ? Hub::onTouchUp : Hub::onTouchHeld).Emit(touch.position);
    }
    if (!Input::GetTouches().empty()) return;
    ReportButton(MouseButton::Left, Hub::onMouseDown, Hub::onMouseUp, Hub::onMouseHeld);
    ReportButton(MouseButton::Right, Hub::onRightMouseDown, Hub::onRightMouseUp, Hub::onRightMouseHeld);
}

}  // namespace undercut
