#pragma once

#include <optional>
#include <vector>

#include "tween/paths/PathBase.h"

namespace undercut {

class SplinePathCursor;

enum class SplineType { CatmullRom = 0, Cardinal = 1, KochanekBartels = 2 };

/// One span of a spline path: its end points and the two control vectors of its type.
struct SplineSegment : PathSpan {
    Vector3 start;
    Vector3 control1;  // The point before the span for Catmull-Rom, else the start tangent.
    Vector3 control2;  // The point after the span for Catmull-Rom, else the end tangent.
    Vector3 end;
    SplineType type = SplineType::CatmullRom;  // Of the path when it was built.
};

/// A path through a list of points, by one of three spline types. Nothing rebuilds it but `Rebuild`.
class SplinePath final : public PathBase {
public:
    // Shape settings, which take effect at the next rebuild; the three floats are kept to -1..1.
    SplineType GetSplineType() const { return type; }
    void SetSplineType(SplineType newType) { type = newType; }
    float GetBias() const { return bias; }
    void SetBias(float value);
    float GetTension() const { return tension; }
    void SetTension(float value);
    float GetContinuity() const { return continuity; }
    void SetContinuity(float value);

    // Points.
    std::vector<Vector3>& GetPoints() { return points; }
    void AddPoint(Vector3 point) { points.push_back(point); }
    /// `index` in 0..count, else `std::out_of_range` and no change.
    void InsertPoint(int index, Vector3 point);
    void RemoveLastPoint();
    void ClearPoints() { points.clear(); }
    std::vector<Vector3> GetPointArray() const { return points; }
    int GetPointCount() const { return static_cast<int>(points.size()); }
    // For the cursor, whose points are plain positions here.
    static Vector3 MakePoint(Vector3 position) { return position; }
    static Vector3 PositionOf(Vector3 point) { return point; }

    /// Makes the spans, lengths and tables from the points; fewer than two points leave no spans.
    void Rebuild();
    SplinePathCursor CreateCursor();

    int GetSpanCount() const override { return spans ? static_cast<int>(spans->size()) : 0; }
    Vector3 PointAt(int span, float u) const override;

private:
    const PathSpan& Span(int span) const override { return Segment(span); }
    Vector3 DerivativeAt(int span, float u) const override;
    Vector3 SecondDerivativeAtParameter(int span, float u) const override;
    const SplineSegment& Segment(int span) const;
    SplineSegment MakeSegment(Vector3 before, Vector3 start, Vector3 end, Vector3 after) const;
    /// Weighs the segment's four vectors by the type's basis.
    Vector3 Blend(const SplineSegment& segment, const float (&weights)[4]) const;

    SplineType type = SplineType::CatmullRom;
    std::vector<Vector3> points;
    std::optional<std::vector<SplineSegment>> spans;  // None until built, and after a rebuild of too few points.
    float bias = 0;
    float tension = 0;
    float continuity = 0;
};

}  // namespace undercut
