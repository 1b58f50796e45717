#include "model/race/track/SampledLine.h"

#include <algorithm>

#include "geometry/curves/CatmullRomSpline.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {
namespace {

/// A car passes at most one point a step, so on a loop it may be this far beyond its point's samples.
constexpr int kSamplesPastRange = 10;

}  // namespace

SampledLine::SampledLine(std::span<const Vector3> points, PathKind kind, int count) : kind(kind) {
    geometry::CatmullRomSpline spline = geometry::CatmullRomSpline::Create(points, kind == PathKind::Closed);
    length = spline.Resample(count);
    samples.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float distance = length * (static_cast<float>(i) / static_cast<float>(count - 1));
        const auto [position, tangent] = spline.GetPositionAndTangentAtDistance(distance);
        samples.push_back({i, position, tangent, Vector3::Cross(Vector3::Up, tangent).Normalized(), distance});
    }
}

int SampledLine::Step(int index) const {
    const int count = static_cast<int>(samples.size());
    return index >= 0 && index < count ? index : TrackPathUtility::StepIndex(index, count, kind);
}

int SampledLine::StopIndex(int to) const {
    return kind == PathKind::Closed ? to + kSamplesPastRange : to;
}

int SampledLine::WalkToNearest(int start, int stop, Vector3 position) const {
    const int count = static_cast<int>(samples.size());
    int best = start;
    float bestDistance = (position - samples.at(start).position).SqrMagnitude();
    // Every car walks its stretch of the line at every step, so the samples are taken a row at a time: up to the stop,
    // or up to the end of the line, where the next sample is the one that the line goes on with.
    for (int i = Step(start + 1); i != stop; i = Step(i)) {
        const int rowEnd = stop > i && stop < count ? stop : count;
        for (; i < rowEnd; ++i) {
            const float distance = (position - samples[i].position).SqrMagnitude();
            if (!(distance < bestDistance)) return best;
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

PathProjection SampledLine::Project(int from, int to, int hint, Vector3 position) const {
    const int stop = StopIndex(to);
    int best = hint == PathProjection::Unset ? from : hint;
    if (stop != from) {
        // Cars only move forward, so the samples before the last result need no second look.
        const bool resume = hint > from && hint < stop;
        best = WalkToNearest(resume ? hint - 1 : from, stop, position);
    }

    PathProjection result = samples.at(best);
    const PathProjection& before = samples[Step(best - 1)];
    if (before.index != best) {
        result.position = before.position + before.tangent * Vector3::Dot(position - before.position, before.tangent);
    }
    return result;
}

int SampledLine::FindNearestSample(Vector3 position) const {
    int nearest = 0;
    float nearestDistance = Math::MaxFloat;
    for (const PathProjection& sample : samples) {
        const float distance = (position - sample.position).SqrMagnitude();
        if (distance < nearestDistance) {
            nearest = sample.index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

float SampledLine::GetDistanceNear(int from, int to, Vector3 position) const {
    const int stop = StopIndex(to);
    return stop == from ? 0 : samples[WalkToNearest(from, stop, position)].distance;
}

PathProjection SampledLine::GetSampleAfter(int from, int to, float distance) const {
    const bool open = kind == PathKind::Open;
    const float wanted = open ? std::min(distance, length) : std::fmod(distance, length);
    const int stop = StopIndex(to);
    int i = from;
    for (size_t steps = 0; i != stop && steps < samples.size(); ++steps, i = Step(i + 1)) {
        const float ahead = samples.at(i).distance - wanted;
        if (ahead > 0 && (open || ahead < length * 0.5f)) break;
    }
    return samples.at(i);
}

void SampledLine::SnapToGround(const TrackPathPoint& point) {
    for (int i = point.lineAStart; i != point.lineAEnd; i = Step(i + 1)) {
        Vector3& position = samples.at(i).position;
        position.y = (point.position + Vector3::Project(position - point.position, point.tangent)).y;
        if (Step(i + 1) == i) break;
    }
}

}  // namespace undercut
