#pragma once

#include <vector>

#include "base/Vector.h"

namespace undercut {

struct TrackPlan;

/// A place on the middle of a layout's road.
struct RoadStation {
    static constexpr float kHalfWidth = 9;  // Metres; wider than the cars use, so that the road reads from afar.

    static RoadStation At(const TrackPlan& plan, int variant, float distance);

    /// Negative offsets lie to the right.
    Vector2 ToTheLeft(float offset) const { return position + Vector2(-forward.y, forward.x) * offset; }

    Vector2 position;
    Vector2 forward;
};

/// Where a bend and the straight before it lie along the lap.
struct LapBend {
    static std::vector<LapBend> ListOf(const TrackPlan& plan, int variant);

    float GetTurn() const { return (end - start) / radius * Math::Rad2Deg; }

    float straightStart = 0, start = 0, end = 0;  // Metres from the start line.
    float radius = 0;
    float inside = 1;  // 1 for a bend to the left, -1 for one to the right.
};

}  // namespace undercut
