#include "model/race/cars/CarTransformState.h"

#include <cmath>

#include "base/Archive.h"
#include "base/Assert.h"

namespace undercut {

void CarTransformState::SetForward(const Vector3& direction) {
    GameUtility::Assert(direction.SqrMagnitude() > 0.1f);
    forward = direction.Normalized();
    side = Vector3::Cross(forward, Vector3::Up);
}

void CarTransformState::Serialise(Archive& archive) {
    constexpr float kWorldLimit = 100'000;  // m; a venue spans a few kilometres.
    archive.Finite("position", position).Finite("forward", forward);
    archive.Require(
        std::abs(position.x) < kWorldLimit && std::abs(position.y) < kWorldLimit && std::abs(position.z) < kWorldLimit,
        "a car is far off its venue");
    // Saved as a unit vector, which the side and every step's turn are worked out from.
    archive.Require(forward.SqrMagnitude() > 0.5f && forward.SqrMagnitude() < 2, "a car points nowhere");
    // Every car on a track has been turned, so the side follows from the direction.
    if (archive.IsLoading()) side = Vector3::Cross(forward, Vector3::Up);
}

}  // namespace undercut
