#include "geometry_tests/curves/SplineCurve.h"

namespace undercut::geometry_tests {

void SplineCurve::OnDrawGizmos() {
    const PathSpline& spline = GetSpline();
    if (!spline.HasSegments()) return;
    SetColor(Color::White);
    const auto& points = spline.GetPoints();
    for (int i = 0; i < spline.GetSegmentCount(); ++i) {
        Vector3 previous = ToWorldPoint(points[i].GetPosition(0));
        for (int k = 1; k < SamplesPerSegment; ++k) {
            const Vector3 next = ToWorldPoint(points[i].GetPosition(static_cast<float>(k) / (SamplesPerSegment - 1)));
            Gizmos::DrawLine(previous, next);
            previous = next;
        }
    }
}

}  // namespace undercut::geometry_tests
