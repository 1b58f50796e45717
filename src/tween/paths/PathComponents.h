#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Color.h"
#include "base/Easing.h"
#include "engine/scene/Behaviour.h"
#include "tween/paths/BezierPath.h"
#include "tween/paths/PathWalker.h"
#include "tween/paths/SplinePath.h"

namespace undercut {

/// Owns a path placed in a scene, in the space of its object, and draws it for debugging. It never rebuilds the
/// path: whoever fills the points does.
template <class Path>
class PathHolder : public Behaviour {
public:
    Path& GetPath() const { return *path; }
    /// Resamples only when the path has been rebuilt since the last drawing.
    void DrawPath(Color colour);
    void DrawGizmos() { DrawPath(Color::White); }
    void DrawSelectedGizmos() { DrawPath(Color::Red); }

private:
    std::unique_ptr<Path> path = std::make_unique<Path>();
    int cachedVersion = -1;
    std::vector<Vector3> cachedSamples;
};

class SplinePathComponent final : public PathHolder<SplinePath> {};
class BezierPathComponent final : public PathHolder<BezierPath> {};

/// Moves its own object along a holder's path every frame, facing along it. A missing holder is an error in each
/// callback.
template <class Holder>
class PathFollower : public Behaviour {
public:
    Ref<Holder> pathHolder;
    float speed = 1;  // Units per second.
    Vector3 upVector = Vector3::Up;

protected:
    /// A walker over the spans from `a` to `b`, or over all spans without them.
    void MakeWalker(std::optional<std::pair<int, int>> range = std::nullopt);
    /// Puts the object where the walker is, facing along the path; returns how far it moved this frame.
    float FollowWalker();
    PathWalker& Walker();

private:
    std::optional<PathWalker> walker;
};

/// Walks span 0 of a Bezier path at `speed`.
class BezierPathFollower final : public PathFollower<BezierPathComponent> {
protected:
    void Start() override;
    void Update() override;
};

/// Walks a whole Bezier path at `speed` and measures how fast its object really goes.
class BezierPathSpeedFollower final : public PathFollower<BezierPathComponent> {
public:
    float measuredSpeed = 0;  // Units per second, over the last frame.

protected:
    void Start() override;
    void Update() override;
};

/// Travels a spline path with an ease over its length; the path's wrap mode folds the distance once past the end.
class SplinePathFollower final : public PathFollower<SplinePathComponent> {
public:
    float measuredSpeed = 0;
    float travelled = 0;
    EaseType easeType = EaseType::Linear;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace undercut
