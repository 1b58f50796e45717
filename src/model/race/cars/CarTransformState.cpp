#include "model/race/cars/CarTransformState.h"

#include "base/Archive.h"
#include "base/Assert.h"

namespace undercut {

void CarTransformState::SetForward(const Vector3& direction) {
    GameUtility::Assert(direction.SqrMagnitude() > 0.1f);
    forward = direction.Normalized();
    side = Vector3::Cross(forward, Vector3::Up);
}

void CarTransformState::Serialise(Archive& archive) {
    archive.Finite("position", position).Finite("forward", forward);
    archive.Require(forward.SqrMagnitude() > 0, "a car points nowhere");
    // Every car on a track has been turned, so the side follows from the direction.
    if (archive.IsLoading()) side = Vector3::Cross(forward, Vector3::Up);
}

}  // namespace undercut
