/*
 * Builds, samples, measures and draws the curves of path tweens. Bare nodes first go through
 * ExtendPathNodes, which adds one control point at either end; CatmullRom then runs through the
 * nodes between. InterpolatePath and TweenPathArray expect points already extended, while
 * PathPointAt, MeasurePathLength and DrawSplineWithMode take bare nodes and extend them
 * themselves. The overloads for transforms read the positions at the time of the call, so later
 * moves of those objects are not followed.
 */
#include <cmath>

#include "base/Log.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/GameObject.h"
#include "tween/Tween.h"

namespace undercut {

std::vector<Vector3> Tween::PositionsOf(const std::vector<TransformRef>& nodes) {
    std::vector<Vector3> positions;
    positions.reserve(nodes.size());
    for (const TransformRef& node : nodes) positions.push_back(node.Get().GetPosition());
    return positions;
}

namespace {

/// The uniform Catmull-Rom spline through control points, at `t` of all its sections.
Vector3 CatmullRom(const std::vector<Vector3>& points, float t) {
    // Four points make one section, between the second and the third; each further point adds one.
    const int sections = static_cast<int>(points.size()) - 3;
    if (sections < 1) throw std::out_of_range("A spline needs two nodes between its control points");
    if (!(t > 0)) t = 0;  // No section lies before the start, nor at a fraction that is no number.
    const float along = t * static_cast<float>(sections);
    // Past the end the last section goes on; the section is chosen before it becomes a whole number, however far.
    const int segment = static_cast<int>(std::min(std::floor(along), static_cast<float>(sections - 1)));
    // The place within the section. With 5 points there are 2 sections: t 0.75 gives along 1.5, so
    // section 1 at u 0.5. At t 1 along is 2, but the section stays 1 and u becomes 1, which is the
    // last but one point.
    const float u = along - static_cast<float>(segment);
    const auto at = [&](int offset) {
        const int index = segment + offset;
        return points[static_cast<std::size_t>(index)];
    };
    const Vector3 a = at(0), b = at(1), c = at(2), d = at(3);
    // At u 0 this comes to b, at u 1 to c; a and d only bend the way between.
    return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (-a + c) * u + b * 2) *
           0.5f;
}

}  // namespace

Vector3 TweenPathArray::Interpolate(float t) const {
    return CatmullRom(points, t);
}

std::vector<Vector3> Tween::ExtendPathNodes(const std::vector<Vector3>& nodes) {
    const std::size_t n = nodes.size();
    if (n < 2) throw std::out_of_range("A path needs two nodes or more");
    std::vector<Vector3> extended(n + 2);
    std::copy(nodes.begin(), nodes.end(), extended.begin() + 1);
    // Each end is mirrored outward: nodes at 0 and 10 on an axis get control points at -10 and 20.
    extended[0] = extended[1] + (extended[1] - extended[2]);
    extended[n + 1] = extended[n] + (extended[n] - extended[n - 1]);
    // A closed path runs on smoothly through its joint.
    if (Vector3::Approximately(extended[1], extended[n])) {
        // The neighbours across the joint become the control points: A B C A is extended to C A B
        // C A B.
        extended[0] = extended[n - 1];
        extended[n + 1] = extended[2];
    }
    return extended;
}

Vector3 Tween::InterpolatePath(const std::vector<Vector3>& extended, float t) {
    return CatmullRom(extended, t);
}

void Tween::PlaceOnPath(GameObject& target, const std::vector<Vector3>& nodes, float t) {
    target.transform.SetPosition(PathPointAt(nodes, t));
}

void Tween::PlaceOnPath(GameObject& target, const std::vector<TransformRef>& nodes, float t) {
    PlaceOnPath(target, PositionsOf(nodes), t);
}

Vector3 Tween::PathPointAt(const std::vector<Vector3>& nodes, float t) {
    return InterpolatePath(ExtendPathNodes(nodes), t);
}

Vector3 Tween::PathPointAt(const std::vector<TransformRef>& nodes, float t) {
    return PathPointAt(PositionsOf(nodes), t);
}

float Tween::MeasurePathLength(const std::vector<Vector3>& nodes) {
    const std::vector<Vector3> extended = ExtendPathNodes(nodes);
    // Twenty chords per node, so three nodes give 60. Straight chords cut the bends, and the sum
    // can fall slightly short of the curve.
    const int samples = static_cast<int>(nodes.size()) * 20;
    float length = 0;
    Vector3 previous = InterpolatePath(extended, 0);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = InterpolatePath(extended, static_cast<float>(i) / static_cast<float>(samples));
        length += Vector3::Distance(previous, point);
        previous = point;
    }
    return length;
}

float Tween::MeasurePathLength(const std::vector<TransformRef>& nodes) {
    return MeasurePathLength(PositionsOf(nodes));
}

void Tween::DrawPolylineWithMode(const std::vector<Vector3>& points, std::optional<Color> colour, PathDrawMode mode) {
    // Nothing to draw, and the gizmo colour stays untouched. A single point passes here but draws
    // no line.
    if (points.empty()) return;
    Gizmos::color = colour.value_or(TweenDefaults::Get().drawColor);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (mode == PathDrawMode::Handles) {
            Log::Error("A line can be drawn with handles only in an editor");
        } else {
            Gizmos::DrawLine(points[i], points[i + 1]);
        }
    }
}

void Tween::DrawSplineWithMode(const std::vector<Vector3>& nodes, std::optional<Color> colour, PathDrawMode mode) {
    if (nodes.empty()) return;
    // No nodes are passed over silently, but a single one is reported here, before ExtendPathNodes
    // would throw on it.
    if (nodes.size() < 2) {
        Log::Error("A spline to draw needs two nodes or more");
        return;
    }
    const std::vector<Vector3> extended = ExtendPathNodes(nodes);
    Gizmos::color = colour.value_or(TweenDefaults::Get().drawColor);
    const int samples = static_cast<int>(nodes.size()) * 20;
    Vector3 previous = InterpolatePath(extended, 0);
    for (int i = 1; i <= samples; ++i) {
        const Vector3 point = InterpolatePath(extended, static_cast<float>(i) / static_cast<float>(samples));
        if (mode == PathDrawMode::Handles) {
            Log::Error("A path can be drawn with handles only in an editor");
        } else {
            Gizmos::DrawLine(point, previous);
        }
        previous = point;
    }
}

}  // namespace undercut
