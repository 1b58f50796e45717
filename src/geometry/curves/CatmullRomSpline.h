#pragma once

#include <span>

#include "geometry/curves/PathSpline.h"

namespace undercut::geometry {

/// A spline that passes through its points by the uniform Catmull-Rom rule. A segment depends on its four nearest
/// points, so an edit refits four segments.
class CatmullRomSpline : public PathSpline {
public:
    static CatmullRomSpline Create(std::span<const Vector3> positions, int closure);

protected:
    void FitAround(int index) override;
    void FitAll() override;

private:
    void BuildSegment(int index);
};

}  // namespace undercut::geometry
