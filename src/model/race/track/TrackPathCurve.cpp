/*
 * Builds a smooth curve through control points and finds places on it by distance. A rebuild
 * chains segments, each starting at the distance where the previous one ended, and measures each
 * into a table that turns distance into the curve parameter. Lookups first choose a segment and
 * then use its table. Editing the control points leaves segments, samples and length as they were
 * until the next rebuild.
 */
#include "model/race/track/TrackPathCurve.h"

#include <algorithm>
#include <stdexcept>

#include "model/race/track/TrackPathUtility.h"

namespace undercut {

// At t = 0 the weights leave only the start and at t = 1 only the next point, so the curve passes
// through its control points.
Vector3 TrackPathCurveSegment::GetPosition(float t) const {
    const float t2 = t * t, t3 = t2 * t;
    return start * (1.5f * t3 - 2.5f * t2 + 1) + previous * (t2 - 0.5f * t3 - 0.5f * t) +
           afterNext * (0.5f * t3 - 0.5f * t2) + next * (0.5f * t + 2 * t2 - 1.5f * t3);
}

// At t = 0 this is (next - previous) / 2 and at t = 1 (afterNext - start) / 2, which is also the
// following segment's first value, so directions agree where segments meet.
Vector3 TrackPathCurveSegment::GetFirstDerivative(float t) const {
    const float t2 = t * t;
    return start * (4.5f * t2 - 5 * t) + previous * (2 * t - 1.5f * t2 - 0.5f) + afterNext * (1.5f * t2 - t) +
           next * (4 * t - 4.5f * t2 + 0.5f);
}

// Unlike the first derivative, this can jump at a control point.
Vector3 TrackPathCurveSegment::GetSecondDerivative(float t) const {
    return start * (9 * t - 5) + previous * (2 - 3 * t) + afterNext * (3 * t - 1) + next * (4 - 9 * t);
}

// The early returns also cover a segment of zero length, so the division is never by zero. If
// entries 8 and 9 are 0.20 and 0.24, a fraction of 0.22 gives (8 + 0.5) / 32 = 0.266.
float TrackPathCurveSegment::GetParameterAtDistance(float distanceInSegment) const {
    if (distanceInSegment <= 0) return 0;
    if (distanceInSegment >= length) return 1;
    const float fraction = distanceInSegment / length;
    // The first entry is 0 and the fraction is above it, so there is an entry below; leaving the
    // last entry out of the search keeps the result dereferenceable.
    const auto above = std::upper_bound(fractions.begin(), fractions.end() - 1, fraction);
    const auto below = above - 1;
    return (static_cast<float>(below - fractions.begin()) + Math::InverseLerp(*below, *above, fraction)) / Samples;
}

// Sums straight chords, holding running lengths in the table before they become shares. The start
// distance must already be set.
void TrackPathCurveSegment::Measure() {
    length = 0;
    Vector3 from = start;
    for (int i = 1; i <= Samples; ++i) {
        const Vector3 to = GetPosition(static_cast<float>(i) / Samples);
        length += Vector3::Distance(from, to);
        fractions[i] = length;
        from = to;
    }
    for (float& fraction : fractions) fraction = length > 0 ? fraction / length : 0;
    fractions.back() = 1;
    endDistance = startDistance + length;
}

void TrackPathCurve::Rebuild(PathKind kind) {
    segments.clear();
    samples.clear();
    length = 0;
    const int count = static_cast<int>(controlPoints.size());
    if (count < 2) return;

    const auto point = [&](int index) { return controlPoints[TrackPathUtility::StepIndex(index, count, kind)]; };
    samples.push_back(controlPoints.front());
    // A loop has one more segment, from the last point back to the first: 4 points give 129
    // samples when closed and 97 when open.
    for (int i = 0; i < (kind == PathKind::Open ? count - 1 : count); ++i) {
        TrackPathCurveSegment& segment =
            segments.emplace_back(TrackPathCurveSegment{point(i - 1), point(i), point(i + 1), point(i + 2), length});
        segment.Measure();
        length = segment.endDistance;
        for (int j = 1; j <= TrackPathCurveSegment::Samples; ++j) {
            samples.push_back(segment.GetPosition(static_cast<float>(j) / TrackPathCurveSegment::Samples));
        }
    }
}

// A loop A B C D becomes A D C B, an open path D C B A.
void TrackPathCurve::Reverse(PathKind kind) {
    if (controlPoints.empty()) return;
    std::reverse(controlPoints.begin() + (kind == PathKind::Closed ? 1 : 0), controlPoints.end());
}

void TrackPathCurve::InsertControlPoint(int index, Vector3 position) {
    if (index < 0 || index > std::ssize(controlPoints)) throw std::out_of_range("No such place in the curve");
    controlPoints.insert(controlPoints.begin() + index, position);
}

// A distance on a boundary belongs to the later segment. Distances outside the curve, even
// negative ones, give the last segment, and an empty curve gives -1, for which the lookups below
// throw.
int TrackPathCurve::FindSegmentAtDistance(float distance) const {
    const int count = static_cast<int>(segments.size());
    for (int i = 0; i < count; ++i) {
        if (segments[i].startDistance <= distance && distance < segments[i].endDistance) return i;
    }
    return count - 1;
}

Vector3 TrackPathCurve::GetPositionInSegment(int segment, float distanceInSegment) const {
    const TrackPathCurveSegment& piece = segments.at(segment);
    return piece.GetPosition(piece.GetParameterAtDistance(distanceInSegment));
}

Vector3 TrackPathCurve::GetTangentInSegment(int segment, float distanceInSegment) const {
    const TrackPathCurveSegment& piece = segments.at(segment);
    return piece.GetFirstDerivative(piece.GetParameterAtDistance(distanceInSegment));
}

Vector3 TrackPathCurve::GetSecondDerivativeInSegment(int segment, float distanceInSegment) const {
    const TrackPathCurveSegment& piece = segments.at(segment);
    return piece.GetSecondDerivative(piece.GetParameterAtDistance(distanceInSegment));
}

}  // namespace undercut
