#pragma once

#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/render/Gizmos.h"
#include "geometry_tests/common/GeometryTestBase.h"

namespace undercut::geometry_tests {

/// What one gizmo pass of a scene logged and drew.
struct DrawnPass {
    std::vector<std::string> lines;
    GizmoList gizmos;
};

inline DrawnPass Draw(GeometryTestBase& test) {
    DrawnPass pass;
    const LogListener listener([&](const LogEntry& entry) { pass.lines.push_back(entry.text); });
    const GizmoRecording recording(pass.gizmos);
    test.OnDrawGizmos();
    return pass;
}

}  // namespace undercut::geometry_tests
