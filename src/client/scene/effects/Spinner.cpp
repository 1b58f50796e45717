/*
 * Moves scenery in coarse steps without changing its average speed: frames add their time to a
 * pending sum, and a step spends the whole sum.
 */
#include "client/scene/effects/Spinner.h"

#include <utility>

#include "base/Time.h"
#include "engine/scene/GameObject.h"

namespace undercut {

bool IsSceneryStep() {
    constexpr std::int64_t kFramesPerStep = Time::TargetFrameRate / 10;
    // Counts frames, not time: with a target of 60, one frame in 6 is a step.
    return Time::FrameCount() % kFramesPerStep == 0;
}

void Spinner::Update() {
    pendingSeconds += Time::UnscaledDeltaTime();
    if (!IsSceneryStep()) return;
    Transform& transform = GetTransform();
    transform.SetRotation(Quaternion::AngleAxis(degreesPerSecond * std::exchange(pendingSeconds, 0.0f), axis) *
                          transform.GetRotation());
}

void OrbitAroundTarget::Update() {
    // Scaled time, so unlike a `Spinner` it stops when time does.
    pendingSeconds += Time::DeltaTime();
    if (!target || !IsSceneryStep()) return;
    const Quaternion turn = Quaternion::AngleAxis(speed * std::exchange(pendingSeconds, 0.0f), Vector3::Up);
    const Vector3 centre = target->transform.GetPosition();
    Transform& transform = GetTransform();
    // Offset and rotation take the same turn, so the same side keeps facing the target.
    transform.SetPosition(centre + turn * (transform.GetPosition() - centre));
    transform.SetRotation(turn * transform.GetRotation());
}

}  // namespace undercut
