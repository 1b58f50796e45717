/*
 * Fits one cubic per segment, stored with the point where the segment starts. BuildSegment reads
 * the point before that start and the two after it, so no equations have to be solved and an edit
 * stays local.
 */
#include "geometry/curves/CatmullRomSpline.h"

namespace undercut::geometry {

CatmullRomSpline CatmullRomSpline::Create(std::span<const Vector3> positions, int closure) {
    CatmullRomSpline spline;
    spline.Assign(positions, closure);
    return spline;
}

void CatmullRomSpline::FitAll() {
    for (int i = 0; i < GetSegmentCount(); ++i) BuildSegment(i);
}

void CatmullRomSpline::BuildSegment(int index) {
    const int count = GetPointCount();
    const auto neighbour = [&](int offset) {
        // An open spline repeats its end points: segment 0 uses point 0 twice. A closed one wraps:
        // with 4 points, segment 3 uses points 2, 3, 0 and 1.
        return At(IsClosed() ? Math::Modulo(index + offset, count) : Math::Clamp(index + offset, 0, count - 1)).point;
    };
    const Vector3 p0 = neighbour(-1), p1 = neighbour(0), p2 = neighbour(1), p3 = neighbour(2);
    PathSplinePoint& segment = At(index);
    // The four coefficients add up to p2, so the segment runs from p1 at parameter 0 to p2 at 1.
    segment.c0 = p1;
    segment.c1 = (p2 - p0) * 0.5f;
    segment.c2 = p0 - p1 * 2.5f + p2 * 2 - p3 * 0.5f;
    segment.c3 = (-p0 + p1 * 3 - p2 * 3 + p3) * 0.5f;
}

void CatmullRomSpline::FitAround(int index) {
    // Indexes wrap fully on a closed spline: removing point 0 refits around point -1, which is the last.
    for (int i = index - 2; i <= index + 1; ++i) {
        // Segment i reads points i - 1 to i + 2, so point 3 affects segments 1 to 4. On an open
        // spline those outside the range are skipped.
        const int segment = IsClosed() ? Math::Modulo(i, GetPointCount()) : i;
        if (segment >= 0 && segment < GetSegmentCount()) BuildSegment(segment);
    }
}

}  // namespace undercut::geometry
