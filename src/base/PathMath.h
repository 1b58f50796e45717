#pragma once

namespace undercut {

/// What happens at the ends of a path. `ClosedLoop` also joins a spline's last point to its first.
enum class PathWrapMode { Clamp = 0, Loop = 1, PingPong = 2, ClosedLoop = 3 };

/// Folds indexes and distances back onto a path.
namespace PathMath {

int ClampIndex(int index, int count);
int WrapIndex(int index, int count);
/// 0 for a path without length.
float WrapDistance(PathWrapMode mode, float distance, float length);

}  // namespace PathMath

}  // namespace undercut
