#pragma once

#include <optional>
#include <vector>

#include "tween/paths/PathBase.h"
#include "tween/paths/PointCursor.h"

namespace undercut {

/// The tangent rule of a control point, applied at every rebuild.
enum class BezierHandleMode {
    Corner = 0,    // Both tangents zero.
    Auto = 1,      // From the neighbours.
    Mirrored = 2,  // The out tangent is the negated in tangent.
    Free = 3,      // As set.
};

struct BezierPathPoint {
    BezierHandleMode handleMode = BezierHandleMode::Corner;
    Vector3 position;
    Vector3 inTangent;  // Both relative to the position.
    Vector3 outTangent;

    bool operator==(const BezierPathPoint&) const = default;
};

/// One span: a cubic Bezier curve, or a straight line between two corners.
struct BezierSegment : PathSpan {
    enum class Curve { Straight = 0, Cubic = 1 };

    Vector3 p0;
    Vector3 p3;
    Vector3 c1;
    Vector3 c2;
    Curve curve = Curve::Straight;
};

class BezierPathCursor;

/// A path whose control points carry their own tangents. Nothing rebuilds it but `Rebuild`, which also rewrites
/// the tangents of every point that is not `Free`.
class BezierPath final : public PathBase {
public:
    // Points.
    std::vector<BezierPathPoint>& GetPoints() { return points; }
    void AddPoint(BezierHandleMode mode, Vector3 position, Vector3 inTangent, Vector3 outTangent);
    /// `index` in 0..count, else `std::out_of_range` and no change.
    void InsertPoint(int index, BezierHandleMode mode, Vector3 position, Vector3 inTangent, Vector3 outTangent);
    void RemoveLastPoint();
    void ClearPoints() { points.clear(); }
    int GetPointCount() const { return static_cast<int>(points.size()); }
    /// Reverses the order and swaps each point's tangents.
    void ReversePoints();
    // For the cursor, which makes corner points.
    static BezierPathPoint MakePoint(Vector3 position) { return {BezierHandleMode::Corner, position, {}, {}}; }
    static Vector3 PositionOf(const BezierPathPoint& point) { return point.position; }

    void Rebuild();
    BezierPathCursor CreateCursor();

    int GetSpanCount() const override { return spans ? static_cast<int>(spans->size()) : 0; }
    Vector3 PointAt(int span, float u) const override;

private:
    const PathSpan& Span(int span) const override { return Segment(span); }
    Vector3 DerivativeAt(int span, float u) const override;
    Vector3 SecondDerivativeAtParameter(int span, float u) const override;
    float MeasureSpan(int span) const override;
    const BezierSegment& Segment(int span) const;
    static void ApplyHandleRule(BezierPathPoint& point, Vector3 previous, Vector3 next);

    std::vector<BezierPathPoint> points;
    std::optional<std::vector<BezierSegment>> spans;  // None until built, and after a rebuild of too few points.
};

/// Lists and edits the points of a `BezierPath`, and picks one handle of the selected point.
class BezierPathCursor : public PointCursor<BezierPath, BezierPathPoint> {
public:
    enum class Handle { None = -1, In = 0, Out = 1 };

    using PointCursor::PointCursor;

    /// Also drops the handle selection.
    void SelectCurrent(bool select);
    void SelectInHandle(bool select) { handle = select ? Handle::In : Handle::None; }
    void SelectOutHandle(bool select) { handle = select ? Handle::Out : Handle::None; }
    bool IsInHandleSelected() const { return handle == Handle::In; }
    bool IsOutHandleSelected() const { return handle == Handle::Out; }
    /// A point is selected and its tangents are the user's to set.
    bool HasEditableHandles() const;

private:
    Handle handle = Handle::None;
};

}  // namespace undercut
