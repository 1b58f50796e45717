/*
 * Builds tap and swipe records from measured points, deriving the centroid, the finger count, and
 * a swipe's angle and speed.
 */
#include "input/GestureRecords.h"

#include <numeric>

#include "input/GestureEventHub.h"

namespace undercut {

TapGestureInfo TapGestureInfo::OfFinger(int tapCount, int fingerId, bool isMouse, Vector2 start, Vector2 end) {
    return {start, end, tapCount, 1, isMouse, fingerId, {end}, {fingerId}};
}

TapGestureInfo TapGestureInfo::OfGroup(int tapCount, std::vector<Vector2> positions, std::vector<int> fingerIds) {
    const Vector2 centroid = CentroidOf(positions);
    const int count = static_cast<int>(fingerIds.size());
    return {centroid, centroid, tapCount, count, false, 0, std::move(positions), std::move(fingerIds)};
}

// Members are initialized in the order of their declaration, so delta must stay declared ahead of
// angle and speed, which read it. A duration of 0 gives speed 0 rather than a division by zero.
SwipeInfo::SwipeInfo(int fingerId, bool isMouse, Vector2 start, Vector2 current, float duration)
    : startPosition(start),
      currentPosition(current),
      delta(current - start),
      angle(GestureEventHub::GetTwistAngle(delta)),
      duration(duration),
      speed(duration > 0 ? delta.Magnitude() / duration : 0),
      fingerId(fingerId),
      isMouse(isMouse) {}

// Needs at least one position, since the sum is divided by their number.
Vector2 CentroidOf(std::span<const Vector2> positions) {
    return std::accumulate(positions.begin(), positions.end(), Vector2::Zero) / static_cast<float>(positions.size());
}

}  // namespace undercut
