/*
 * Measures a path span by span and converts distances into curve parameters, leaving the curve
 * itself to derived classes. During a rebuild `AddSpan` takes the spans in order, adds up `length`
 * and fills the tables of the chosen mode; `ParameterAt` later reads those tables to answer
 * queries by offset. A span's curve has to be set before it is added, since measuring calls back
 * into `PointAt` and `DerivativeAt`.
 */
#include "tween/paths/PathBase.h"

#include <cmath>

#include "base/Math.h"
#include "tween/paths/PathWalker.h"

namespace undercut {

PathBase::~PathBase() {
    ReleaseRefs();
}

void PathBase::SetSteps(int count) {
    // Keeping `steps` at 2 or more spares the divisions by it from a zero.
    if (count >= 2) steps = count;
}

int PathBase::FindSpan(float distance) const {
    const int count = GetSpanCount();
    for (int span = 0; span < count; ++span) {
        const PathSpan& entry = Span(span);
        // The end is exclusive, so a joint belongs to the later span: with spans 0..3 and 3..5, 3
        // gives span 1. The path's full length, 5, matches neither and gets the last span below.
        if (entry.startDistance <= distance && distance < entry.endDistance) return span;
    }
    return count - 1;
}

std::vector<Vector3> PathBase::SamplePoints(int n) const {
    std::vector<Vector3> samples;
    const int count = GetSpanCount();
    if (count == 0) return samples;
    // Joints are shared, not repeated: 3 spans at n = 16 give 49 points.
    const int sampleCount = count * n + 1;
    samples.reserve(static_cast<std::size_t>(sampleCount));
    samples.push_back(PointAt(0, 0));
    const float step = 1.0f / static_cast<float>(n);
    for (int span = 0; span < count; ++span) {
        for (int k = 1; k <= n; ++k) samples.push_back(PointAt(span, static_cast<float>(k) * step));
    }
    return samples;
}

PathWalker PathBase::CreateWalker() {
    return {*this, false, 0, GetSpanCount()};
}
PathWalker PathBase::CreateReverseWalker() {
    return {*this, true, 0, GetSpanCount()};
}
PathWalker PathBase::CreateRangeWalker(int a, int b) {
    return {*this, false, a, b};
}
PathWalker PathBase::CreateReverseRangeWalker(int a, int b) {
    return {*this, true, a, b};
}

float PathBase::MeasureSpan(int span) const {
    if (steps < 1) return 0;
    const float step = 1.0f / static_cast<float>(steps);
    float sum = 0;
    float u = 0;
    Vector3 previous = PointAt(span, 0);
    // Chords cut across bends, so a curved span measures slightly short, and less so with more
    // steps.
    for (int k = 1; k <= steps; ++k) {
        u += step;
        const Vector3 point = PointAt(span, u);
        sum += Vector3::Distance(previous, point);
        previous = point;
    }
    return sum;
}

void PathBase::AddSpan(int index, PathSpan& span) {
    // `length` is the running total so far, which makes the order matter: lengths 3 and 2 give
    // 0..3 and 3..5.
    span.startDistance = length;
    span.length = MeasureSpan(index);
    length += span.length;
    span.endDistance = length;
    span.parameters.clear();
    span.fractions.clear();
    span.tables = arcLengthMode;
    if (arcLengthMode == PathArcLengthMode::RawParameter) return;

    const int n = steps;
    const float total = span.length;
    // A span without length keeps fractions of 0; its offsets all map to parameter 0 anyway.
    const auto share = [total](float distance) { return total > 0 ? distance / total : 0.0f; };
    const auto sampleCount = static_cast<std::size_t>(n) + 1;
    span.parameters.assign(sampleCount, 0);
    span.fractions.assign(sampleCount, 0);
    stepFraction = 1.0f / static_cast<float>(n);
    if (arcLengthMode == PathArcLengthMode::SampledByParameter) {
        float u = 0;
        float sum = 0;
        Vector3 previous = PointAt(index, 0);
        for (std::size_t k = 1; k <= static_cast<std::size_t>(n); ++k) {
            u += stepFraction;
            const Vector3 point = PointAt(index, u);
            sum += Vector3::Distance(previous, point);
            previous = point;
            span.fractions[k] = share(sum);
            span.parameters[k] = u;
        }
    } else {
        // The reverse of the branch above: the distances are evenly spaced and the parameter is
        // solved for. A length of 10 in 4 steps gives offsets 0, 2.5, 5, 7.5 and 10.
        const float step = total / static_cast<float>(n);
        float distance = 0;
        for (std::size_t k = 0; k <= static_cast<std::size_t>(n); ++k) {
            span.parameters[k] = ParameterAfter(index, distance);
            span.fractions[k] = share(distance);
            distance += step;
        }
    }
    // Added-up steps and the numeric solution can miss the ends slightly, so both ends are pinned
    // to exact values.
    span.parameters.front() = 0;
    span.parameters.back() = 1;
    span.fractions.front() = 0;
    span.fractions.back() = 1;
}

float PathBase::ParameterAt(int index, float offset) const {
    const PathSpan& span = Span(index);
    // A span of no length (coincident points) has nowhere to go but its start.
    if (span.length <= 0) return 0;
    const float s = offset / span.length;
    if (span.parameters.empty()) return s;
    if (s <= 0) return 0;
    if (s >= 1) return 1;

    // By the tables as they were built: the steps and the mode may have been set since.
    const auto lerp = [&](std::size_t k, float f) { return Math::Lerp(span.parameters[k], span.parameters[k + 1], f); };
    const std::size_t last = span.fractions.size() - 1;
    if (span.tables == PathArcLengthMode::SampledByDistance) {
        // Even fractions let the entry be computed without a search: with 8 steps and s = 0.3, k
        // is 2 and the remainder (0.3 - 0.25) / 0.125 = 0.4. The cap keeps k + 1 inside the table.
        const auto k = std::min(static_cast<std::size_t>(static_cast<float>(last) * s), last - 1);
        return lerp(k, (s - span.fractions[k]) / stepFraction);
    }
    // Finds the first entry whose successor lies beyond s, which steps over runs of equal
    // fractions: with 0, 0.5, 0.5, 1 and s = 0.5, k is 2.
    std::size_t k = 0;
    while (k < last && !(span.fractions[k + 1] > s)) ++k;
    if (k == last) k = 0;
    const float width = span.fractions[k + 1] - span.fractions[k];
    return lerp(k, width > 0 ? (s - span.fractions[k]) / width : 0);
}

float PathBase::ParameterAfter(int span, float distance) const {
    if (steps < 1) return 0;
    const float h = distance / static_cast<float>(steps);
    const auto rate = [&](float u) { return DerivativeAt(span, u).Magnitude(); };
    float u = 0;
    for (int i = 0; i < steps; ++i) {
        // A derivative of zero would mean dividing by zero, so `u` stays as it is.
        if (rate(u) == 0) continue;
        const float k1 = h / rate(u);
        const float k2 = h / rate(u + k1 / 2);
        const float k3 = h / rate(u + k2 / 2);
        const float k4 = h / rate(u + k3);
        u += (k1 + 2 * (k2 + k3) + k4) * 0.16666667f;
    }
    return u;
}

}  // namespace undercut
