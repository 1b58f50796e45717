#include "model/race/track/SampledLine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "geometry/curves/CatmullRomSpline.h"

namespace undercut {
namespace {

/// A car passes at most one point a step, so on a loop it may be this far beyond its point's samples.
constexpr int kSamplesPastRange = 10;

constexpr int kBlock = 4;  // Samples that the walk measures at once.
using Block = std::array<float, kBlock>;

/// Measures the squared distances from the position to a block of samples, and counts how many of them, from the
/// first, each lie nearer than the one before, the first nearer than `nearest`. The sums are those of
/// Vector3::SqrMagnitude of the difference, in the same order, so the walk ends exactly where it would sample by
/// sample.
int CountNearing(const float* x, const float* y, const float* z, Vector3 position, float nearest, Block& distances) {
#if defined(__SSE2__)
    const __m128 dx = _mm_sub_ps(_mm_set1_ps(position.x), _mm_loadu_ps(x));
    const __m128 dy = _mm_sub_ps(_mm_set1_ps(position.y), _mm_loadu_ps(y));
    const __m128 dz = _mm_sub_ps(_mm_set1_ps(position.z), _mm_loadu_ps(z));
    const __m128 squared = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
    _mm_storeu_ps(distances.data(), squared);
    // Each sample's distance beside the one before it: the nearest so far, then the block's own first three.
    const __m128 before = _mm_move_ss(_mm_shuffle_ps(squared, squared, _MM_SHUFFLE(2, 1, 0, 0)), _mm_set_ss(nearest));
    return std::countr_one(static_cast<unsigned>(_mm_movemask_ps(_mm_cmplt_ps(squared, before))));
#else
    for (int k = 0; k < kBlock; ++k) {
        const float dx = position.x - x[k];
        const float dy = position.y - y[k];
        const float dz = position.z - z[k];
        distances[k] = dx * dx + dy * dy + dz * dz;
    }
    int nearing = 0;
    while (nearing < kBlock && distances[nearing] < nearest) nearest = distances[nearing++];
    return nearing;
#endif
}

}  // namespace

SampledLine::SampledLine(std::span<const Vector3> points, PathKind kind, int count) : kind(kind) {
    // The samples are spaced by the length over one less than their count.
    if (count < 2) throw std::invalid_argument("A sampled line needs at least two samples");
    if (points.size() < 2) throw std::invalid_argument("A sampled line needs a curve of at least two points");
    geometry::CatmullRomSpline spline = geometry::CatmullRomSpline::Create(points, kind == PathKind::Closed);
    length = spline.Resample(count);
    samples.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float distance = length * (static_cast<float>(i) / static_cast<float>(count - 1));
        const auto [position, tangent] = spline.GetPositionAndTangentAtDistance(distance);
        samples.push_back({i, position, tangent, Vector3::Cross(Vector3::Up, tangent).Normalized(), distance});
    }
    FillColumns();
}

void SampledLine::FillColumns() {
    const std::size_t padded = samples.size() + kBlock;
    columnX.assign(padded, 0);
    columnY.assign(padded, 0);
    columnZ.assign(padded, 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        columnX[i] = samples[i].position.x;
        columnY[i] = samples[i].position.y;
        columnZ[i] = samples[i].position.z;
    }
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
        for (; i < rowEnd; i += kBlock) {
            const auto at = static_cast<std::size_t>(i);
            Block distances;
            const int inRow = std::min(kBlock, rowEnd - i);
            const int nearing = std::min(
                CountNearing(&columnX[at], &columnY[at], &columnZ[at], position, bestDistance, distances), inRow);
            if (nearing > 0) {
                best = i + nearing - 1;
                bestDistance = distances[nearing - 1];
            }
            if (nearing < inRow) return best;
        }
        i = rowEnd;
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
        columnY.at(static_cast<std::size_t>(i)) = position.y;
        if (Step(i + 1) == i) break;
    }
}

}  // namespace undercut
