#pragma once

#include <array>
#include <vector>

#include "model/race/track/TrackPathPoint.h"

namespace undercut {

/// The Catmull-Rom piece between two control points, with a table from distance to parameter.
struct TrackPathCurveSegment {
    static constexpr int Samples = 32;

    Vector3 GetPosition(float t) const;
    Vector3 GetFirstDerivative(float t) const;
    Vector3 GetSecondDerivative(float t) const;
    float GetParameterAtDistance(float distanceInSegment) const;

    /// Fills the length, the end distance and the table.
    void Measure();

    Vector3 previous, start, next, afterNext;
    float startDistance = 0;
    float endDistance = 0;
    float length = 0;
    std::array<float, Samples + 1> fractions{};  // Share of the length at equal steps of the parameter.
};

/// The control points of one line of a path, and the curve through them as of the last Rebuild.
struct TrackPathCurve {
    void Rebuild(PathKind kind);

    /// Turns the control points round. A loop keeps its first point, so that its start line stays put.
    void Reverse(PathKind kind);
    void InsertControlPoint(int index, Vector3 position);

    int FindSegmentAtDistance(float distance) const;
    Vector3 GetPositionInSegment(int segment, float distanceInSegment) const;
    Vector3 GetTangentInSegment(int segment, float distanceInSegment) const;  // Not normalised.
    Vector3 GetSecondDerivativeInSegment(int segment, float distanceInSegment) const;

    std::vector<Vector3> controlPoints;
    std::vector<Vector3> samples;
    std::vector<TrackPathCurveSegment> segments;
    float length = 0;
};

}  // namespace undercut
