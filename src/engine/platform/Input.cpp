/*
 * Turns reports that come at any moment between frames into a state that stands still for a whole
 * frame. The `Report` functions queue or note what they are told, and `BeginFrame` moves it into
 * the state that the getters read. A button, key or finger goes down or up at most once a frame;
 * what comes too early stays queued for a later one. The left mouse button feeds both the button
 * switches and touch 0.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "engine/platform/Backend.h"

namespace undercut::Input {
namespace {

constexpr int MouseFinger = 0;

/// Buttons or keys, each of which changes at most once a frame so that no press goes unseen.
template <class Id>
class Switches {
public:
    void Report(Id id, bool down) { waiting.emplace_back(id, down); }

    void BeginFrame() {
        changed.clear();
        // The first report that has to wait also holds back those behind it, which keeps their
        // order. With A down, A up and B down queued, this frame presses A, and the next releases
        // A and presses B.
        while (!waiting.empty() && !changed.contains(waiting.front().first)) {
            // A copy, because `pop_front` destroys the entry.
            const auto [id, down] = waiting.front();
            waiting.pop_front();
            // A report that repeats the present state, such as a held key's auto-repeat, is used
            // up without counting as a change.
            if (down ? held.insert(id).second : held.erase(id) > 0) changed.insert(id);
        }
    }

    bool IsHeld(Id id) const { return held.contains(id); }
    bool WasPressed(Id id) const { return changed.contains(id) && IsHeld(id); }
    bool WasReleased(Id id) const { return changed.contains(id) && !IsHeld(id); }
    bool WasAnyPressed() const {
        return std::any_of(changed.begin(), changed.end(), [this](Id id) { return IsHeld(id); });
    }

private:
    std::deque<std::pair<Id, bool>> waiting;
    std::set<Id> held;
    std::set<Id> changed;
};

struct InputState {
    Switches<MouseButton> buttons;
    Switches<Key> keys;
    std::deque<Touch> waitingTouches;
    std::vector<Touch> touches;
    Vector2 mousePosition;
    Vector2 reportedPosition;
    float wheel = 0;
    float reportedWheel = 0;
    // The left button as last reported, which can be ahead of what `buttons` shows in this frame.
    bool mouseTouches = false;
};

InputState inputState;

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

/// Returns false when the report has to wait, because its finger has already gone down or up in this frame.
bool ApplyTouch(const Touch& report) {
    std::vector<Touch>& touches = inputState.touches;
    const auto touch = std::find_if(touches.begin(), touches.end(),
                                    [&](const Touch& known) { return known.fingerId == report.fingerId; });
    if (touch == touches.end()) {
        // A move or lift of an unknown finger is dropped, and still counts as dealt with so that
        // it does not block the queue.
        if (report.phase == TouchPhase::Began) touches.push_back(report);
        return true;
    }
    if (touch->phase == TouchPhase::Began || IsLifted(touch->phase)) return false;
    // The back end knows no place for a cancelled touch, which stays where it was last seen.
    if (report.phase != TouchPhase::Canceled) {
        // Moves within a frame add up: from x = 10 to 14 and then to 17, the delta becomes 4 and
        // then 7.
        touch->deltaPosition = touch->deltaPosition + report.position - touch->position;
        touch->position = report.position;
    }
    // A second `Began` for a finger that is already down ends up here as a move.
    touch->phase = IsLifted(report.phase) ? report.phase : TouchPhase::Moved;
    return true;
}

void AdvanceTouches() {
    // This has to come before the queue is read: `ApplyTouch` takes a standing `Began` or lifted
    // phase for one of this frame and would make the finger's reports wait again.
    std::erase_if(inputState.touches, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : inputState.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    std::deque<Touch>& waiting = inputState.waitingTouches;
    while (!waiting.empty() && ApplyTouch(waiting.front())) waiting.pop_front();
}

}  // namespace

const std::vector<Touch>& GetTouches() {
    return inputState.touches;
}
Vector2 GetMousePosition() {
    return inputState.mousePosition;
}
bool IsMouseHeld(MouseButton button) {
    return inputState.buttons.IsHeld(button);
}
bool WasMousePressed(MouseButton button) {
    return inputState.buttons.WasPressed(button);
}
bool WasMouseReleased(MouseButton button) {
    return inputState.buttons.WasReleased(button);
}
float GetWheelDelta() {
    return inputState.wheel;
}
bool IsKeyHeld(Key key) {
    return inputState.keys.IsHeld(key);
}
bool WasKeyPressed(Key key) {
    return inputState.keys.WasPressed(key);
}

bool WasAnythingPressed() {
    const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    return inputState.keys.WasAnyPressed() || inputState.buttons.WasAnyPressed() ||
           std::any_of(inputState.touches.begin(), inputState.touches.end(), began);
}

bool IsPointerOverUi() {
    return IsOverUi(inputState.mousePosition);
}

bool IsOverUi(Vector2 screenPoint) {
    return Backend::Find() && Backend::Find()->IsOverUi(screenPoint);
}

void ReportMouseMove(Vector2 position) {
    // A report of the same place queues no touch move.
    const bool moved = std::exchange(inputState.reportedPosition, position) != position;
    if (moved && inputState.mouseTouches) ReportTouch(MouseFinger, TouchPhase::Moved, position);
}

void ReportMouseButton(MouseButton button, bool down, Vector2 position) {
    inputState.reportedPosition = position;
    inputState.buttons.Report(button, down);
    // Compared with the last report, so that a repeated press starts no second touch and a stray
    // release ends none.
    if (button == MouseButton::Left && std::exchange(inputState.mouseTouches, down) != down) {
        ReportTouch(MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void ReportWheel(float notches) {
    inputState.reportedWheel += notches;
}

void ReportTouch(int fingerId, TouchPhase phase, Vector2 position) {
    if (fingerId == MouseFinger) inputState.reportedPosition = position;
    inputState.waitingTouches.push_back({.fingerId = fingerId, .position = position, .phase = phase});
}

void ReportKey(Key key, bool down) {
    inputState.keys.Report(key, down);
}

void BeginFrame() {
    inputState.buttons.BeginFrame();
    inputState.keys.BeginFrame();
    // Pointer and wheel have no queue: the last place reported counts, and the notches are summed,
    // then restart at 0 so that none counts in two frames.
    inputState.mousePosition = inputState.reportedPosition;
    inputState.wheel = std::exchange(inputState.reportedWheel, 0.0f);
    AdvanceTouches();
}

void Reset() {
    // Drops the reports still waiting as well as the current state.
    inputState = {};
}

}  // namespace undercut::Input
