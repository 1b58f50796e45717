/*
 * Works out which presses are new and keeps the list of those that a coroutine already follows. A
 * recognizer asks for new pointers each frame and hands each to Follow; the press is skipped from
 * then on until its tracker ends.
 */
#include "input/PointerRecognizer.h"

#include <algorithm>

#include "base/Time.h"
#include "engine/scene/Coroutine.h"
#include "input/GestureEventHub.h"

namespace undercut {

bool Pointer::IsDown() const {
    if (isMouse) return Input::IsMouseHeld(static_cast<MouseButton>(id));
    const Touch touch = GestureEventHub::GetTouchByFingerId(id);
    // A finger id can come back for a later press. A touch that begins in another frame than this
    // pointer's first is such a press, so the old pointer reads as up.
    const bool isAnotherPress = touch.phase == TouchPhase::Began && Time::FrameCount() != firstFrame;
    // A touch at the exact origin counts as up.
    return !isAnotherPress && !Vector2::Approximately(touch.position, Vector2::Zero);
}

Vector2 Pointer::GetPosition() const {
    return isMouse ? Input::GetMousePosition() : GestureEventHub::GetTouchByFingerId(id).position;
}

std::vector<Pointer> PointerRecognizer::FindNewPointers() const {
    std::vector<Pointer> pointers;
    for (const Touch& touch : Input::GetTouches()) pointers.push_back({touch.fingerId, false, Time::FrameCount()});
    for (const MouseButton button : {MouseButton::Right, MouseButton::Middle}) {
        if (Input::GetTouches().empty() && Input::WasMousePressed(button))
            pointers.push_back({static_cast<int>(button), true});
    }
    std::erase_if(pointers, [this](const Pointer& pointer) {
        return !pointer.IsDown() || std::ranges::any_of(followed, [&](const Followed& known) {
            return known.tracker && known.pointer.id == pointer.id && known.pointer.isMouse == pointer.isMouse;
        });
    });
    return pointers;
}

void PointerRecognizer::Follow(Pointer pointer, Coroutine tracker) {
    // Dropping ended entries first keeps the list from growing with every press.
    std::erase_if(followed, [](const Followed& known) { return !known.tracker; });
    followed.push_back({pointer, StartCoroutine(std::move(tracker))});
}

}  // namespace undercut
