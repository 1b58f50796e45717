#pragma once

#include <vector>

#include "base/PathMath.h"
#include "base/Ref.h"
#include "base/Vector.h"

namespace undercut {

class PathWalker;

/// How a distance within a span becomes a curve parameter.
enum class PathArcLengthMode {
    RawParameter = 0,        // Distance over span length.
    SampledByParameter = 1,  // A table sampled at equal parameter steps.
    SampledByDistance = 2,   // A table sampled at equal distance steps.
};

/// Where one span lies along its path, and its table from distance to parameter.
struct PathSpan {
    float startDistance = 0;
    float endDistance = 0;
    float length = 0;
    std::vector<float> parameters;  // Both tables are empty for raw parameters.
    std::vector<float> fractions;
    PathArcLengthMode tables = PathArcLengthMode::RawParameter;  // How they were sampled, at the last rebuild.
};

/// A curve through control points, measured span by span: where the point at a distance lies, and which way the
/// curve runs there. A span is the piece between two control points; an offset is a distance from a span's start.
/// Span queries on a path never built throw `NullReference`, and outside the spans `std::out_of_range`.
class PathBase : public Trackable {
public:
    ~PathBase() override;

    // Settings, which take effect at the next rebuild.
    PathWrapMode GetWrapMode() const { return wrapMode; }
    void SetWrapMode(PathWrapMode mode) { wrapMode = mode; }
    int GetSteps() const { return steps; }
    /// Samples per span; values below 2 are ignored.
    void SetSteps(int count);
    PathArcLengthMode GetArcLengthMode() const { return arcLengthMode; }
    void SetArcLengthMode(PathArcLengthMode mode) { arcLengthMode = mode; }

    float GetLength() const { return length; }
    /// Raised by each rebuild of two or more points, so that drawings know when to resample.
    int GetVersion() const { return version; }

    // Spans.
    /// 0 for a path not built.
    virtual int GetSpanCount() const = 0;
    float GetSpanLength(int span) const { return Span(span).length; }
    float GetSpanStart(int span) const { return Span(span).startDistance; }
    float GetSpanEnd(int span) const { return Span(span).endDistance; }
    /// The span holding `distance`, else the last one; -1 without spans.
    int FindSpan(float distance) const;

    // The curve. `PointAt` takes the raw parameter 0..1; the others an offset within the span.
    virtual Vector3 PointAt(int span, float u) const = 0;
    Vector3 PositionAt(int span, float offset) const { return PointAt(span, ParameterAt(span, offset)); }
    /// The derivative by the curve parameter, not normalised.
    Vector3 TangentAt(int span, float offset) const { return DerivativeAt(span, ParameterAt(span, offset)); }
    Vector3 SecondDerivativeAt(int span, float offset) const {
        return SecondDerivativeAtParameter(span, ParameterAt(span, offset));
    }
    /// The start, then `n` points along each span.
    std::vector<Vector3> SamplePoints(int n) const;

    // Walkers over all spans, or over the spans from min(a, b) up to but not including max(a, b).
    PathWalker CreateWalker();
    PathWalker CreateReverseWalker();
    PathWalker CreateRangeWalker(int a, int b);
    PathWalker CreateReverseRangeWalker(int a, int b);

protected:
    virtual const PathSpan& Span(int span) const = 0;
    virtual Vector3 DerivativeAt(int span, float u) const = 0;
    virtual Vector3 SecondDerivativeAtParameter(int span, float u) const = 0;
    /// By chords over `steps` samples.
    virtual float MeasureSpan(int span) const;

    /// Starts a rebuild over an emptied list of spans.
    void BeginRebuild() { length = 0; }
    /// Places, measures and tabulates `span`, whose curve is already set, after the spans before it.
    void AddSpan(int index, PathSpan& span);
    void EndRebuild() { ++version; }

private:
    float ParameterAt(int span, float offset) const;
    /// Fourth-order Runge-Kutta on du/ds = 1 / |dP/du|.
    float ParameterAfter(int span, float distance) const;

    PathWrapMode wrapMode = PathWrapMode::Clamp;
    float length = 0;
    int steps = 8;
    PathArcLengthMode arcLengthMode = PathArcLengthMode::RawParameter;
    int version = 0;
    float stepFraction = 1;  // 1 / steps of the last table build.
};

}  // namespace undercut
