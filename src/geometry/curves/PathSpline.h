#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Vector.h"

namespace undercut::geometry {

/// A control point of a spline, with the cubic segment that starts at it.
struct PathSplinePoint {
    Vector3 GetPosition(float t) const;
    Vector3 GetFirstDerivative(float t) const;
    Vector3 GetSecondDerivative(float t) const;
    Vector3 GetThirdDerivative() const;
    Vector3 GetTangent(float t) const;
    float GetSpeed(float t) const;
    float GetLengthTo(float t) const;
    float GetLength() const;

    /// Measures the segment and returns the spline's length up to its end.
    float UpdateLength(float lengthBefore);

    Vector3 point;
    Vector3 c0, c1, c2, c3;  // position(t) = ((c3 t + c2) t + c1) t + c0
    float length = 0;
    float cumulativeLength = 0;
};

/// Spline parameters at equal distances, so that a distance query needs no integration.
struct PathSplineArcTable {
    float GetParameter(float distance) const;

    std::vector<float> lengths;
    std::vector<float> parameters;
    std::vector<float> slopes;
    float totalLength = 0;
};

/// A smooth curve of cubic segments. Its parameter, 0 to 1, spreads evenly over segments, not over distance.
class PathSpline {
public:
    struct Location {
        int segment = 0;
        float t = 0;
    };
    struct PositionAndTangent {
        Vector3 position, tangent;
    };
    struct Frame {
        Vector3 position, tangent, normal, binormal;
    };

    virtual ~PathSpline() = default;

    /// How the spline ends: the last point runs back to the first for any value but `Open`. A kind of spline may
    /// fit only some of the closing values and leave its segments as they were for the others.
    enum Closure : int { Open = 0, Closed = 1 };

    // Editing. Each refits the segments that the change reaches; an index outside the list throws.
    void SetClosure(int value);
    Vector3 GetPoint(int index) const;
    void SetPoint(int index, Vector3 position);
    void AddPoint(Vector3 position);
    void InsertAt(int index, Vector3 position);
    void InsertAfter(int index, Vector3 position);
    void RemoveAt(int index);
    void Clear();
    /// The points with their segments, for drawing and inspection.
    const std::vector<PathSplinePoint>& GetPoints() const { return points; }

    int GetPointCount() const { return static_cast<int>(points.size()); }
    int GetSegmentCount() const { return IsClosed() ? GetPointCount() : GetPointCount() - 1; }
    bool HasSegments() const { return points.size() > 1; }
    bool IsClosed() const { return closure != Open; }
    int GetClosure() const { return closure; }
    Location Locate(float x) const;

    void UpdateLengths();
    float GetTotalLength();
    float GetParameterAtLength(float length, int iterations = 32, float tolerance = 1e-5f);

    /// Builds the arc table with `steps` intervals and returns the total length, or -1 without segments. Fewer than
    /// one step throws and keeps the table that there was.
    float Resample(int steps);

    Vector3 GetPosition(float x) const;
    Vector3 GetTangent(float x) const;
    PositionAndTangent GetPositionAndTangent(float x) const;
    Frame GetFrame(float x) const;
    float GetCurvature(float x) const;
    float GetTorsion(float x) const;

    // These throw before the first Resample.
    Vector3 GetPositionAtDistance(float distance) const;
    Vector3 GetTangentAtDistance(float distance) const;
    PositionAndTangent GetPositionAndTangentAtDistance(float distance) const;
    Frame GetFrameAtDistance(float distance) const;
    float GetCurvatureAtDistance(float distance) const;
    float GetTorsionAtDistance(float distance) const;

protected:
    /// The segments whose shape depends on the point at `index`, after it changed.
    virtual void FitAround(int index) = 0;
    virtual void FitAll() = 0;
    /// Makes the spline through `positions` and fits it.
    void Assign(std::span<const Vector3> positions, int closure);

    PathSplinePoint& At(int index);
    const PathSplinePoint& At(int index) const;

    std::vector<PathSplinePoint> points;
    int closure = Open;
    bool lengthsDirty = true;

private:
    float ParameterAt(float distance) const;

    std::optional<PathSplineArcTable> arcTable;
};

}  // namespace undercut::geometry
