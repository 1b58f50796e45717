#pragma once

#include <span>
#include <vector>

#include "model/race/track/TrackPathPoint.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {

/// A sample of a line, or a position projected onto that line.
struct PathProjection {
    static constexpr int Unset = -1;

    int index = Unset;
    Vector3 position, tangent, right;
    float distance = 0;  // Metres along the line.
};

/// A curve resampled at equal distances. On a closed line the last sample repeats the first.
class SampledLine {
public:
    SampledLine() = default;
    /// Throws for fewer than two samples or two points.
    SampledLine(std::span<const Vector3> points, PathKind kind, int count);

    /// Walks forward through the samples `from` to `to` while they get nearer to the position.
    /// `hint` is the index of the previous result, or PathProjection::Unset.
    PathProjection Project(int from, int to, int hint, Vector3 position) const;

    int FindNearestSample(Vector3 position) const;
    float GetDistanceNear(int from, int to, Vector3 position) const;
    PathProjection GetSampleAfter(int from, int to, float distance) const;

    /// Lays the samples of a point on the slope that the point has.
    void SnapToGround(const TrackPathPoint& point);

    PathKind kind = PathKind::Closed;
    std::vector<PathProjection> samples;
    float length = 0;

private:
    /// Asked for several times a walk, so kept where the walk can inline it.
    int Step(int index) const {
        const int count = static_cast<int>(samples.size());
        return index >= 0 && index < count ? index : TrackPathUtility::StepIndex(index, count, kind);
    }
    int StopIndex(int to) const;
    int WalkToNearest(int start, int stop, Vector3 position) const;
    /// Copies the samples' positions into the walk's columns.
    void FillColumns();

    // The samples' positions again, one column an axis and a few places longer than the samples, so that the walk can
    // measure several samples at a time; never edited apart from `samples`.
    std::vector<float> columnX, columnY, columnZ;
};

}  // namespace undercut
