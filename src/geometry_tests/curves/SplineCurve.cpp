/*
 * Passes edits on to the spline and draws it from cached samples. Each edit changes the spline and
 * then drops the whole cache; the next drawing makes room for each segment, fills it and joins its
 * samples by lines. The samples stay in the curve's own space until they are drawn.
 */
#include "geometry_tests/curves/SplineCurve.h"

#include <stdexcept>

namespace undercut::geometry_tests {

// An edit reshapes the segments next to the node too, so every sample is taken again.
void SplineCurve::SetClosure(int closure) {
    Spline().SetClosure(closure);
    InvalidateSamples();
}

void SplineCurve::Add(Vector3 position) {
    Spline().AddPoint(position);
    InvalidateSamples();
}

void SplineCurve::RemoveAt(int index) {
    // The edit comes first: if the spline throws, the cached samples are left in place.
    Spline().RemoveAt(index);
    InvalidateSamples();
}

void SplineCurve::Clear() {
    Spline().Clear();
    InvalidateSamples();
}

void SplineCurve::Insert(int index, Vector3 position) {
    Spline().InsertAt(index, position);
    InvalidateSamples();
}

void SplineCurve::InsertAfter(int index, Vector3 position) {
    Spline().InsertAfter(index, position);
    InvalidateSamples();
}

void SplineCurve::SetPoint(int index, Vector3 position) {
    Spline().SetPoint(index, position);
    InvalidateSamples();
}

bool SplineCurve::EnsureSampleCache(int node) {
    if (node < 0 || node >= GetSpline().GetPointCount()) throw std::out_of_range("No such node in the curve");
    if (sampleCaches.size() < static_cast<size_t>(GetSpline().GetPointCount())) {
        sampleCaches.resize(static_cast<size_t>(GetSpline().GetPointCount()));
    }
    std::vector<Vector3>& samples = sampleCaches[static_cast<size_t>(node)];
    // A full-sized list counts as already filled. A caller that gets true must therefore call
    // `FillSampleCache`, or the zero vectors assigned below would be taken for samples.
    if (samples.size() == SamplesPerSegment) return false;
    samples.assign(SamplesPerSegment, Vector3{});
    return true;
}

void SplineCurve::FillSampleCache(int node) {
    if (node < 0 || static_cast<size_t>(node) >= sampleCaches.size() ||
        sampleCaches[static_cast<size_t>(node)].size() != SamplesPerSegment) {
        throw std::logic_error("The node has no room for samples");
    }
    const geometry::PathSplinePoint& segment = GetSpline().GetPoints()[static_cast<size_t>(node)];
    // Steps of a tenth, added up in single precision: the last sample lies a rounding past the end.
    float u = 0;
    for (Vector3& sample : sampleCaches[static_cast<size_t>(node)]) {
        sample = segment.GetPosition(u);
        u += 0.1f;
    }
}

// Empty for a node without samples, not an error. The span points into the cache, so it must not
// be used after an edit.
std::span<const Vector3> SplineCurve::GetSamples(int node) const {
    if (node < 0 || static_cast<size_t>(node) >= sampleCaches.size()) return {};
    return sampleCaches[static_cast<size_t>(node)];
}

void SplineCurve::OnDrawGizmos() {
    if (!GetSpline().HasSegments()) return;
    SetColor(color);
    for (int i = 0; i < GetSpline().GetSegmentCount(); ++i) {
        if (EnsureSampleCache(i)) FillSampleCache(i);
        const std::span<const Vector3> samples = GetSamples(i);
        for (size_t k = 1; k < samples.size(); ++k) {
            // Transformed at each drawing, so moving the object needs no new samples. Eleven
            // samples give ten lines.
            Gizmos::DrawLine(ToWorldPoint(samples[k - 1]), ToWorldPoint(samples[k]));
        }
    }
}

}  // namespace undercut::geometry_tests
