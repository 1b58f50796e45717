#pragma once

#include <span>

#include "geometry/curves/PathSpline.h"

namespace undercut::geometry {

/// The interpolating cubic spline that is smooth to the second derivative: natural ends (no bending) when open,
/// periodic when closed. A closure of neither value counts as closed but is not fitted. Every tangent depends on every
/// point, so each edit refits the whole spline.
class NaturalCubicSpline : public PathSpline {
public:
    static NaturalCubicSpline Create(std::span<const Vector3> positions, int closure);

protected:
    void FitAround(int /*index*/) override { FitAll(); }
    void FitAll() override;

private:
    /// The Hermite cubic of segment k from its end tangents.
    void SetSegment(int k, Vector3 startTangent, Vector3 endTangent);
    void SolveOpen();
    void SolveClosed();
};

}  // namespace undercut::geometry
