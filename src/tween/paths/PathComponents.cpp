/*
 * Draws the paths held by components and moves objects along them. On start a follower makes a
 * walker over its holder's path; each update moves the walker, then `FollowWalker` copies its
 * position and direction to the object. Two of the followers also derive a measured speed from the
 * distance moved.
 */
#include "tween/paths/PathComponents.h"

#include "base/Matrix4x4.h"
#include "base/Time.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"

namespace undercut {

REGISTER_BEHAVIOUR(SplinePathComponent);
REGISTER_BEHAVIOUR(BezierPathComponent);
REGISTER_BEHAVIOUR(BezierPathFollower);
REGISTER_BEHAVIOUR(BezierPathSpeedFollower);
REGISTER_BEHAVIOUR(SplinePathFollower);

template <class Path>
void PathHolder<Path>::DrawPath(Color colour) {
    const int version = path->GetVersion();
    if (path->GetSpanCount() == 0) return;
    // Samples are taken again only when the version has changed; 3 spans give 49 samples and 48
    // lines.
    if (cachedVersion != version) {
        cachedSamples = path->SamplePoints(16);
        cachedVersion = version;
    }
    const Transform& transform = GetTransform();
    Gizmos::matrix = Matrix4x4::TRS(transform.GetPosition(), transform.GetRotation(), transform.GetScale());
    Gizmos::color = colour;
    for (std::size_t i = 0; i + 1 < cachedSamples.size(); ++i) Gizmos::DrawLine(cachedSamples[i], cachedSamples[i + 1]);
}

// The member template above is defined in a source file, so other files link against these
// instantiations; a new path type needs its own line.
template class PathHolder<SplinePath>;
template class PathHolder<BezierPath>;

template <class Holder>
void PathFollower<Holder>::MakeWalker(std::optional<std::pair<int, int>> range) {
    Holder& holder = *pathHolder;
    auto& path = holder.GetPath();
    walker.emplace(range ? path.CreateRangeWalker(range->first, range->second) : path.CreateWalker());
    walker->SetTransform(holder.GetTransform());
}

template <class Holder>
PathWalker& PathFollower<Holder>::Walker() {
    pathHolder->GetPath();  // Throws when the holder has gone.
    if (!walker) ThrowNullReference();
    return *walker;
}

template <class Holder>
float PathFollower<Holder>::FollowWalker() {
    Transform& transform = GetTransform();
    const Vector3 before = transform.GetPosition();
    // `walker` is used unchecked here, so the updates call `Walker()` first, which throws if
    // `Start` has not made one.
    transform.SetPosition(walker->GetPosition());
    transform.SetRotation(Quaternion::LookRotation(walker->GetTangent(), upVector));
    return Vector3::Distance(before, transform.GetPosition());
}

template class PathFollower<BezierPathComponent>;
template class PathFollower<SplinePathComponent>;

namespace {

/// The frame's speed; a frame of no time keeps the last one.
float MeasuredSpeed(float moved, float previous) {
    const float frame = Time::DeltaTime();
    // A move of 0.5 in a frame of 0.02 gives 25.
    return frame > 0 ? moved / frame : previous;
}

}  // namespace

void BezierPathFollower::Start() {
    // The range excludes its upper end, so this follower walks the first span alone.
    MakeWalker(std::pair{0, 1});
}

void BezierPathFollower::Update() {
    Walker().Advance(speed * Time::DeltaTime());
    FollowWalker();
}

void BezierPathSpeedFollower::Start() {
    MakeWalker();
}

void BezierPathSpeedFollower::Update() {
    Walker().Advance(speed * Time::DeltaTime());
    measuredSpeed = MeasuredSpeed(FollowWalker(), measuredSpeed);
}

void SplinePathFollower::Start() {
    MakeWalker();
}

void SplinePathFollower::Update() {
    PathWalker& walker = Walker();
    // `travelled` grows with the speed alone, and the easing turns its share of the length into
    // the distance used. The length is read on each update, so a rebuilt path takes effect.
    travelled += speed * Time::DeltaTime();
    const float length = pathHolder->GetPath().GetLength();
    walker.SetDistance(Easing::EaseUnclamped(easeType, 0, length, travelled / length));
    measuredSpeed = MeasuredSpeed(FollowWalker(), measuredSpeed);
}

}  // namespace undercut
