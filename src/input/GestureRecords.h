#pragma once

#include <span>
#include <vector>

#include "base/Vector.h"

// What the recognizers report. Positions are screen points, and times are real seconds, so that gestures work the
// same while the game is paused. For a mouse button, `fingerId` is the button's number.
namespace undercut {

/// A tap or a long press.
struct TapGestureInfo {
    static TapGestureInfo OfFinger(int tapCount, int fingerId, bool isMouse, Vector2 start, Vector2 end);
    /// Both positions are the fingers' centroid.
    static TapGestureInfo OfGroup(int tapCount, std::vector<Vector2> positions, std::vector<int> fingerIds);

    Vector2 startPosition, endPosition;
    int tapCount = 1;  // Its place in a run of quick taps on one spot.
    int fingerCount = 1;
    bool isMouse = false;
    int fingerId = 0;
    std::vector<Vector2> positions = {};
    std::vector<int> fingerIds = {};
};

/// A press that fills up while it is held.
struct ChargeInfo {
    float charge = 0;  // From 0 to 1.
    Vector2 position;
    int fingerCount = 1;
    bool isMouse = false;
    int fingerId = 0;
    std::vector<Vector2> positions = {};
    std::vector<int> fingerIds = {};
};

struct DragInfo {
    Vector2 position;
    Vector2 delta;  // Since the last frame while dragging; since the press at the start and the end.
    int fingerCount = 1;
    bool isMouse = false;
    int fingerId = 0;
    bool isFlick = false;  // At the end only: it lasted less than half a second.
};

struct SwipeInfo {
    SwipeInfo(int fingerId, bool isMouse, Vector2 start, Vector2 current, float duration);

    float GetDistance() const { return delta.Magnitude(); }

    Vector2 startPosition, currentPosition, delta;
    float angle;  // Degrees anticlockwise from the right.
    float duration;
    float speed;  // 0 at the start.
    int fingerId;
    bool isMouse;
};

struct PinchInfo {
    float distanceDelta = 0;  // Positive while the fingers close.
    Vector2 firstPosition, secondPosition;
};

struct TwistInfo {
    float angleDelta = 0;  // Degrees, positive clockwise.
    Vector2 firstPosition, secondPosition;
};

Vector2 CentroidOf(std::span<const Vector2> positions);

}  // namespace undercut
