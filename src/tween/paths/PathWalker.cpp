/*
 * Moves a place along a path by distance, holding it as a span and an offset into that span.
 * Advance picks a direction from the sign of the delta and the reversed and flipped flags, then
 * MoveForward or MoveBackward uses the distance up span by span and applies the wrap mode at the
 * ends of the range. The queries hand span and offset to the path and map the answer through the
 * owner's transform, if there is one.
 */
#include "tween/paths/PathWalker.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "tween/paths/PathBase.h"

namespace undercut {

// The bounds may come in either order: 3 and 1 cover spans 1 and 2, and a reversed walker then
// starts at the end of span 2.
PathWalker::PathWalker(PathBase& path, bool reversed, int a, int b)
    : path(path), firstSpan(std::min(a, b)), endSpan(std::max(a, b)), reversed(reversed) {
    if (reversed) {
        GoToEnd();
    } else {
        GoToStart();
    }
}

// Keeps the object and reads its transform at each query, so later movement of the object shows.
void PathWalker::SetTransform(Transform& transform) {
    transformOwner = transform.GetGameObject();
}

void PathWalker::Restart() {
    if (reversed) {
        GoToEnd();
    } else {
        GoToStart();
    }
    // A flip left standing would send the next Advance the wrong way, out of the end just returned
    // to.
    flipped = finished = false;
}

void PathWalker::GoToEnd() {
    span = endSpan - 1;
    offset = path->GetSpanLength(span);
}

void PathWalker::GoToStart() {
    span = firstSpan;
    offset = 0;
}

float PathWalker::SetDistance(float distance) {
    const float wrapped = PathMath::WrapDistance(path->GetWrapMode(), distance, path->GetLength());
    span = path->FindSpan(wrapped);
    // With spans of 4 and 6, a distance of 7 becomes span 1 at offset 3.
    offset = wrapped - path->GetSpanStart(span);
    return offset;
}

float PathWalker::GetDistance() const {
    return path->GetSpanStart(span) + offset;
}

void PathWalker::SetNormalized(float t) {
    SetDistance(t * path->GetLength());
}

float PathWalker::GetNormalized() const {
    const float share = GetDistance() / path->GetLength();
    return reversed ? 1 - share : share;
}

void PathWalker::Advance(float delta) {
    const float d = reversed ? -delta : delta;
    const float distance = WithoutWholeLaps(std::fabs(d));
    // For a positive delta a reversed walker has d below 0 and goes backward; once flipped it goes
    // forward.
    if ((d >= 0) != flipped) {
        MoveForward(distance);
    } else {
        MoveBackward(distance);
    }
}

float PathWalker::WithoutWholeLaps(float distance) const {
    const PathWrapMode mode = path->GetWrapMode();
    if (mode != PathWrapMode::Loop && mode != PathWrapMode::ClosedLoop) return distance;
    const float range = RangeLength();
    if (range <= 0 || !(distance > range)) return distance;  // Not-a-number too, which is no number of laps.
    // Each lap comes back to the same place. Of a move of whole laps one is kept, so that from the range's start
    // it still ends at the range's end.
    const float rest = std::fmod(distance, range);
    // On a range of 10, a move of 25 leaves 5 and a move of 20 leaves 10.
    return rest > 0 ? rest : range;
}

void PathWalker::MoveForward(float distance) {
    // Strictly greater, so a move ending exactly on a span's end stays in that span. From offset 3
    // in a span of 4, a move of 5 spends 1 and carries 4 into the next span.
    while (offset + distance > path->GetSpanLength(span)) {
        distance -= path->GetSpanLength(span) - offset;
        if (span + 1 < endSpan) {
            ++span;
            offset = 0;
            continue;
        }
        switch (path->GetWrapMode()) {
            case PathWrapMode::Loop:
            case PathWrapMode::ClosedLoop:
                // A range without length would never use the distance up.
                if (RangeLength() <= 0) return;
                GoToStart();
                continue;
            case PathWrapMode::PingPong:
                // The rest of the move is dropped at the turn, and the flag sends the next Advance
                // back.
                GoToEnd();
                flipped = !flipped;
                return;
            case PathWrapMode::Clamp:
                GoToEnd();
                finished = true;
                return;
        }
    }
    offset += distance;
}

void PathWalker::MoveBackward(float distance) {
    while (offset - distance < 0) {
        distance -= offset;
        if (span - 1 >= firstSpan) {
            --span;
            offset = path->GetSpanLength(span);
            continue;
        }
        switch (path->GetWrapMode()) {
            case PathWrapMode::Loop:
            case PathWrapMode::ClosedLoop:
                if (RangeLength() <= 0) return;
                GoToEnd();
                continue;
            case PathWrapMode::PingPong:
                GoToStart();
                flipped = !flipped;
                return;
            case PathWrapMode::Clamp:
                GoToStart();
                finished = true;
                return;
        }
    }
    offset -= distance;
}

float PathWalker::RangeLength() const {
    float sum = 0;
    for (int i = firstSpan; i < endSpan; ++i) sum += path->GetSpanLength(i);
    return sum;
}

Vector3 PathWalker::GetPosition() const {
    const Vector3 point = path->PositionAt(span, offset);
    const GameObject* owner = transformOwner;
    return owner ? owner->transform.TransformPoint(point) : point;
}

Vector3 PathWalker::GetTangent() const {
    const Vector3 tangent = path->TangentAt(span, offset);
    return Turned(reversed ? -tangent : tangent);
}

// Not negated when reversed: a change of direction flips the sign twice, which leaves a second
// derivative as it is.
Vector3 PathWalker::GetSecondDerivative() const {
    return Turned(path->SecondDerivativeAt(span, offset));
}

Vector3 PathWalker::Turned(Vector3 direction) const {
    const GameObject* owner = transformOwner;
    return owner ? owner->transform.localRotation * direction : direction;
}

}  // namespace undercut
