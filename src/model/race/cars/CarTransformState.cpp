#include "model/race/cars/CarTransformState.h"

#include "base/Archive.h"
#include "base/Assert.h"

namespace undercut {

Vector3 CarTransformState::GetSide() const {
    return Vector3::Cross(forward, Vector3::Up);
}

void CarTransformState::SetForward(const Vector3& direction) {
    GameUtility::Assert(direction.SqrMagnitude() > 0.1f);
    forward = direction.Normalized();
}

void CarTransformState::Serialise(Archive& archive) {
    archive("position", position)("forward", forward);
}

}  // namespace undercut
