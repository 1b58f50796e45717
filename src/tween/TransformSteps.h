#pragma once

#include <optional>

#include "engine/scene/Transform.h"
#include "tween/TweenArgs.h"

namespace undercut::TransformSteps {

/// Each in 0..360.
inline Vector3 WorldAngles(const Transform& transform) {
    return transform.GetRotation().EulerAngles();
}

inline void SetWorldAngles(Transform& transform, Vector3 angles) {
    transform.SetRotation(Quaternion::Euler(angles));
}

/// Along the object's own axes for `Self`, else the world's.
inline void Translate(Transform& transform, Vector3 offset, Space space) {
    const Vector3 along = space == Space::Self ? transform.GetRotation() * offset : offset;
    transform.SetPosition(transform.GetPosition() + along);
}

/// Faces a look target with the up direction given: a transform, or a point. A value of another type, a transform
/// whose object has gone since it was given, or a point where the object stands, which gives no direction, turns
/// nothing.
inline void TurnToward(Transform& transform, const TweenValue& target, Vector3 up) {
    std::optional<Vector3> point;
    if (const auto* other = std::get_if<TransformRef>(&target)) {
        if (other->object) point = other->Get().GetPosition();
    } else if (const auto* given = std::get_if<Vector3>(&target)) {
        point = *given;
    }
    if (point && !Vector3::Approximately(*point, transform.GetPosition())) transform.LookAt(*point, up);
}

/// About the object's own axes for `Self`, else the world's.
inline void Rotate(Transform& transform, Vector3 angles, Space space) {
    const Quaternion turn = Quaternion::Euler(angles);
    if (space == Space::Self) {
        transform.localRotation = transform.localRotation * turn;
    } else {
        transform.SetRotation(turn * transform.GetRotation());
    }
}

}  // namespace undercut::TransformSteps
