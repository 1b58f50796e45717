#include "client/scene/effects/Spinner.h"

#include "base/Time.h"
#include "engine/scene/GameObject.h"

namespace undercut {

void Spinner::Update() {
    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::AngleAxis(degreesPerSecond * Time::UnscaledDeltaTime(), axis) *
                          transform.GetRotation());
}

void OrbitAroundTarget::Update() {
    if (!target) return;
    const Quaternion turn = Quaternion::AngleAxis(speed * Time::DeltaTime(), Vector3::Up);
    const Vector3 centre = target->transform.GetPosition();
    Transform& transform = GetTransform();
    transform.SetPosition(centre + turn * (transform.GetPosition() - centre));
    transform.SetRotation(turn * transform.GetRotation());
}

}  // namespace undercut
