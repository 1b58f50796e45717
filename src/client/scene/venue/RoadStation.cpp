/*
 * Turns a track plan's layouts into places and bends measured along the lap.
 */
#include "client/scene/venue/RoadStation.h"

#include "model/race/track/TrackPlan.h"

namespace undercut {

// The heading comes from points a metre either side, so distance 0 asks the plan for the point at
// -1.
RoadStation RoadStation::At(const TrackPlan& plan, int variant, float distance) {
    const Vector2 behind = plan.GetPoint(variant, distance - 1), ahead = plan.GetPoint(variant, distance + 1);
    return {(behind + ahead) / 2, (ahead - behind).Normalized()};
}

std::vector<LapBend> LapBend::ListOf(const TrackPlan& plan, int variant) {
    const std::vector<TrackPlan::Stretch>& stretches = plan.layouts.at(variant);
    std::vector<LapBend> bends;
    // Negative if the first straight begins before the line at x = 0: turning in at 300 after a
    // straight of 500 gives -200.
    float distance = stretches.front().turnIn.x - stretches.front().straightLength;
    for (const TrackPlan::Stretch& stretch : stretches) {
        const float start = distance + stretch.straightLength;
        bends.push_back({distance, start, start + stretch.arcLength, stretch.bend.radius,
                         stretch.bend.turn == TrackPlan::Side::Left ? 1.0f : -1.0f});
        distance = bends.back().end;
    }
    return bends;
}

}  // namespace undercut
