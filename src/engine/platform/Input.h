#pragma once

#include <vector>

#include "base/Vector.h"

namespace undercut {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger during one frame, in canvas units with y up.
struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

enum class Key {
    Other,
    Escape,
    Return,
    Tab,
    Space,
    Backspace,
    BackQuote,
    Up,
    Down,
    Left,
    Right,
    F9,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    W,
    A,
    S,
    D,
    Q,
    E,
    Digit1,
    Digit2,
    Digit3,
};

/// The state of touches, mouse and keys during the current frame, whether or not a control also took them.
/// The left mouse button is also touch 0.
namespace Input {

const std::vector<Touch>& GetTouches();

Vector2 GetMousePosition();
bool IsMouseHeld(MouseButton button);
bool WasMousePressed(MouseButton button);
bool WasMouseReleased(MouseButton button);
/// Notches turned this frame, positive away from the player. It stands for a pinch.
float GetWheelDelta();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
/// Any key, mouse button or touch went down this frame.
bool WasAnythingPressed();

/// Whether the pointer is over a control, a card or anything else that takes presses.
bool IsPointerOverUi();
/// The same for a point of the screen.
bool IsOverUi(Vector2 screenPoint);

// Fed by the back end or a test; seen from the next frame on. A press and its release never share a frame.
void ReportMouseMove(Vector2 position);
void ReportMouseButton(MouseButton button, bool down, Vector2 position);
void ReportWheel(float notches);
/// A cancel leaves the touch where it was, whatever `position` says.
void ReportTouch(int fingerId, TouchPhase phase, Vector2 position);
void ReportKey(Key key, bool down);

// For `World`.
void BeginFrame();
void Reset();

}  // namespace Input
}  // namespace undercut
