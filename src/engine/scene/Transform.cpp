/*
 * Stores only local values and works out world values on demand by walking up the parents, so
 * moving a parent needs no update below it. The setters do the reverse, turning a world value into
 * one relative to the parent.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

namespace undercut {
namespace {

Vector3 ScaledBy(Vector3 v, Vector3 scale) {
    return {v.x * scale.x, v.y * scale.y, v.z * scale.z};
}
// A zero scale flattens every point to 0 on that axis, so the length cannot be recovered; 0 avoids
// the division.
float Unscaled(float length, float scale) {
    return scale == 0 ? 0 : length / scale;
}

}  // namespace

const Transform* Transform::Parent() const {
    return owner.GetParent() ? &owner.GetParent()->transform : nullptr;
}

Vector3 Transform::GetPosition() const {
    return Parent() ? Parent()->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 position) {
    localPosition = Parent() ? Parent()->InverseTransformPoint(position) : position;
}

Quaternion Transform::GetRotation() const {
    return Parent() ? Parent()->GetRotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // GetRotation puts the parent's rotation on the left, so its inverse must also be applied from
    // the left to cancel it.
    localRotation = Parent() ? Parent()->GetRotation().Inverse() * rotation : rotation;
}

Vector3 Transform::GetScale() const {
    return Parent() ? ScaledBy(localScale, Parent()->GetScale()) : localScale;
}
Vector3 Transform::Right() const {
    return GetRotation() * Vector3{1, 0, 0};
}
Vector3 Transform::Up() const {
    return GetRotation() * Vector3{0, 1, 0};
}
Vector3 Transform::Forward() const {
    return GetRotation() * Vector3{0, 0, 1};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    SetRotation(Quaternion::LookRotation(target - GetPosition(), up));
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = localPosition + localRotation * ScaledBy(localPoint, localScale);
    return Parent() ? Parent()->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in the opposite order: the outermost parent first, then position, rotation
// and scale. Without a parent or rotation, at x = 10 with scale 2, local 1 becomes 12, and 12
// gives (12 - 10) / 2 = 1 again.
Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 scaled = localRotation.Inverse() * (inParent - localPosition);
    return {Unscaled(scaled.x, localScale.x), Unscaled(scaled.y, localScale.y), Unscaled(scaled.z, localScale.z)};
}

}  // namespace undercut
