#pragma once

#include <span>

#include "model/race/track/spline/PathSpline.h"

namespace undercut {

/// A spline that passes through its points by the uniform Catmull-Rom rule.
class CatmullRomSpline : public PathSpline {
public:
    static CatmullRomSpline Create(std::span<const Vector3> positions, bool closed);

    void SetClosed(bool value);

    Vector3 GetPoint(int index) const;
    void SetPoint(int index, Vector3 position);
    void AddPoint(Vector3 position);
    void InsertAt(int index, Vector3 position);
    void InsertAfter(int index, Vector3 position);
    void RemoveAt(int index);
    void Clear();

private:
    void BuildSegment(int index);
    void RebuildAround(int index);
};

}  // namespace undercut
