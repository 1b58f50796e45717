#pragma once

#include "base/Ref.h"
#include "base/Vector.h"

namespace undercut {

class GameObject;
class PathBase;
class Transform;

/// A place on a path, over a range of its spans, that moves by distances with the path's wrap mode applied at the
/// ends of the range. It reads the path afresh on every call, so a rebuilt path is followed as it now is.
class PathWalker {
public:
    /// Over the spans from min(a, b) up to but not including max(a, b); a reversed walker starts at the end.
    PathWalker(PathBase& path, bool reversed, int a, int b);

    /// Maps path space to world space from now on.
    void SetTransform(Transform& transform);

    // Placing.
    /// Back to the start (the end when reversed), with the flags cleared.
    void Restart();
    void GoToEnd();
    void GoToStart();
    /// Puts the walker at the wrapped distance from the path's start, whatever its range; returns the offset.
    float SetDistance(float distance);
    float GetDistance() const;
    void SetNormalized(float t);
    /// Measured from the end when reversed.
    float GetNormalized() const;
    /// Backwards when reversed; past an end of the range by the path's wrap mode.
    void Advance(float delta);

    int GetSpanIndex() const { return span; }
    float GetOffset() const { return offset; }
    bool IsFinished() const { return finished; }
    bool IsFlipped() const { return flipped; }

    // Where the walker is, in world space when it has a transform.
    Vector3 GetPosition() const;
    /// Negated when reversed.
    Vector3 GetTangent() const;
    Vector3 GetSecondDerivative() const;

private:
    /// A move on a looping range without its whole laps, which a step per span is too slow for, or at large
    /// distances never uses up.
    float WithoutWholeLaps(float distance) const;
    void MoveForward(float distance);
    void MoveBackward(float distance);
    float RangeLength() const;
    Vector3 Turned(Vector3 direction) const;

    Ref<GameObject> transformOwner;  // Whose transform maps the path; none for path space.
    Ref<PathBase> path;
    int span = 0;
    int firstSpan = 0;
    int endSpan = 0;  // Exclusive.
    bool reversed = false;
    bool flipped = false;   // Toggled each time ping-pong turns the walker.
    bool finished = false;  // Stopped at an end by clamping.
    float offset = 0;       // From the start of the current span.
};

}  // namespace undercut
