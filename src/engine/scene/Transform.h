#pragma once

#include "base/Quaternion.h"
#include "base/Vector.h"

namespace undercut {

class GameObject;

/// An object's place in the 3D world, relative to its parent. Interface items are placed by `RectTransform`.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner; }

    // In world space.
    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    /// The product of the scales up to the root, which ignores any skew.
    Vector3 GetScale() const;
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 Forward() const;
    void LookAt(Vector3 target, Vector3 up = {0, 1, 0});

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{0, 0, 0, 1};
    Vector3 localScale{1, 1, 1};

private:
    const Transform* Parent() const;

    GameObject& owner;
};

}  // namespace undercut
