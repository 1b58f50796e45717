#pragma once

#include <vector>

#include "base/Color.h"
#include "base/Matrix4x4.h"
#include "base/Vector.h"

namespace undercut {

/// Debugging lines for scene views: each drawing call adds a line in world space, in the current colour and
/// through the current matrix, for a viewer to show and then clear.
namespace Gizmos {

struct Line {
    Vector3 from;
    Vector3 to;
    Color colour;
};

void SetColour(Color colour);
void SetMatrix(const Matrix4x4& matrix);
void DrawLine(Vector3 from, Vector3 to);

std::vector<Line> TakeLines();

}  // namespace Gizmos

}  // namespace undercut
