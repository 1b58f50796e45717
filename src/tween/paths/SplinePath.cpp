/*
 * Turns a list of points into one cubic segment per span and evaluates position and derivatives on
 * it, with u running from 0 to 1 across the span. Rebuild copies the points and shape settings
 * into the segments, and evaluation reads those copies, so the two can differ between an edit and
 * the next rebuild. The spline type decides both what a segment's control vectors hold and which
 * weights blend them.
 */
#include "tween/paths/SplinePath.h"

#include <stdexcept>

#include "base/Math.h"
#include "tween/paths/SplinePathCursor.h"

namespace undercut {
namespace {

bool IsCatmullRom(SplineType type) {
    return type == SplineType::CatmullRom;
}
// These two types differ in how MakeSegment computes the tangents, and share one set of weights.
bool IsHermite(SplineType type) {
    return type == SplineType::Cardinal || type == SplineType::KochanekBartels;
}

}  // namespace

void SplinePath::SetBias(float value) {
    bias = Math::Clamp(value, -1, 1);
}
void SplinePath::SetTension(float value) {
    tension = Math::Clamp(value, -1, 1);
}
void SplinePath::SetContinuity(float value) {
    continuity = Math::Clamp(value, -1, 1);
}

void SplinePath::InsertPoint(int index, Vector3 point) {
    if (index < 0 || index > GetPointCount()) throw std::out_of_range("No such place in the path's points");
    points.insert(points.begin() + index, point);
}

void SplinePath::RemoveLastPoint() {
    if (points.empty()) throw std::out_of_range("The path has no points to remove");
    points.pop_back();
}

SplinePathCursor SplinePath::CreateCursor() {
    return SplinePathCursor(*this);
}

void SplinePath::Rebuild() {
    const int n = GetPointCount();
    if (n < 2) {
        // Without spans, a later evaluation ends in ThrowNullReference rather than reading old
        // segments.
        spans.reset();
        BeginRebuild();
        return;
    }
    const bool closed = GetWrapMode() == PathWrapMode::ClosedLoop;
    // Supplies the neighbours missing at the ends. With 4 points, an open path takes point 0 as
    // its own predecessor, while a closed one takes point 3.
    const auto at = [&](int index) {
        return points[static_cast<std::size_t>(closed ? PathMath::WrapIndex(index, n)
                                                      : PathMath::ClampIndex(index, n))];
    };
    // A closed path has one more span, from the last point back to the first: 4 points make 4
    // spans, or 3 when open.
    const int count = closed ? n : n - 1;
    spans.emplace();
    // Room for all spans up front keeps the segments passed to AddSpan from moving as later ones
    // are appended.
    spans->reserve(static_cast<std::size_t>(count));
    BeginRebuild();
    for (int c = 0; c < count; ++c) {
        spans->push_back(MakeSegment(at(c - 1), at(c), at(c + 1), at(c + 2)));
        AddSpan(c, spans->back());
    }
    EndRebuild();
}

SplineSegment SplinePath::MakeSegment(Vector3 before, Vector3 start, Vector3 end, Vector3 after) const {
    SplineSegment segment;
    segment.start = start;
    segment.end = end;
    segment.type = type;
    // Tension 1 makes both tangents zero, and tension -1 doubles them.
    const float t = 1 - tension;
    switch (type) {
        case SplineType::CatmullRom:
            // The raw neighbours are stored, so tension, bias and continuity have no effect on
            // this type.
            segment.control1 = before;
            segment.control2 = after;
            break;
        case SplineType::Cardinal:
            // Bias shifts weight between the chords on either side of the point. For before 0,
            // start 2 and end 6 at zero tension, bias 0 gives 2 * 0.5 + 4 * 0.5 = 3, and bias 1
            // gives the incoming chord, 2.
            segment.control1 = (start - before) * (t * (1 + bias) / 2) + (end - start) * (t * (1 - bias) / 2);
            segment.control2 = (end - start) * (t * (1 + bias) / 2) + (after - end) * (t * (1 - bias) / 2);
            break;
        case SplineType::KochanekBartels:
            // Continuity 0 gives the Cardinal tangents. Other values weigh the chords oppositely
            // in the two controls, so the spans meeting at a point can have different tangents
            // there and form a corner.
            segment.control1 = (start - before) * (t * (1 + bias) * (1 + continuity) / 2) +
                               (end - start) * (t * (1 - bias) * (1 - continuity) / 2);
            segment.control2 = (end - start) * (t * (1 + bias) * (1 - continuity) / 2) +
                               (after - end) * (t * (1 - bias) * (1 + continuity) / 2);
            break;
    }
    return segment;
}

const SplineSegment& SplinePath::Segment(int span) const {
    if (!spans) ThrowNullReference();
    if (span < 0 || span >= GetSpanCount()) throw std::out_of_range("No such span in the path");
    return (*spans)[static_cast<std::size_t>(span)];
}

Vector3 SplinePath::Blend(const SplineSegment& segment, const float (&weights)[4]) const {
    return segment.start * weights[0] + segment.control1 * weights[1] + segment.control2 * weights[2] +
           segment.end * weights[3];
}

// The weights go with start, first control, second control and end, in that order.
Vector3 SplinePath::PointAt(int span, float u) const {
    const SplineSegment& segment = Segment(span);
    const float u2 = u * u;
    const float u3 = u2 * u;
    if (IsCatmullRom(segment.type)) {
        // The weights are 1, 0, 0, 0 at u = 0 and 0, 0, 0, 1 at u = 1, so the curve passes through
        // both end points.
        return Blend(segment, {1.5f * u3 - 2.5f * u2 + 1, -0.5f * u3 + u2 - 0.5f * u, 0.5f * u3 - 0.5f * u2,
                               -1.5f * u3 + 2 * u2 + 0.5f * u});
    }
    if (IsHermite(segment.type)) {
        return Blend(segment, {2 * u3 - 3 * u2 + 1, u3 - 2 * u2 + u, u3 - u2, 3 * u2 - 2 * u3});
    }
    return {};
}

// The derivative is by u, not by distance. For the Hermite types it equals control1 at u = 0 and
// control2 at u = 1.
Vector3 SplinePath::DerivativeAt(int span, float u) const {
    const SplineSegment& segment = Segment(span);
    const float u2 = u * u;
    if (IsCatmullRom(segment.type)) {
        return Blend(segment, {4.5f * u2 - 5 * u, 2 * u - 1.5f * u2 - 0.5f, 1.5f * u2 - u, 4 * u - 4.5f * u2 + 0.5f});
    }
    if (IsHermite(segment.type)) {
        return Blend(segment, {6 * u2 - 6 * u, 3 * u2 - 4 * u + 1, 3 * u2 - 2 * u, 6 * u - 6 * u2});
    }
    return {};
}

Vector3 SplinePath::SecondDerivativeAtParameter(int span, float u) const {
    const SplineSegment& segment = Segment(span);
    if (IsCatmullRom(segment.type)) return Blend(segment, {9 * u - 5, 2 - 3 * u, 3 * u - 1, 4 - 9 * u});
    if (IsHermite(segment.type)) return Blend(segment, {12 * u - 6, 6 * u - 4, 6 * u - 2, 6 - 12 * u});
    return {};
}

}  // namespace undercut
