#pragma once

#include "model/race/track/TrackPathPoint.h"

namespace undercut {

class TrackPath;

/// The steps of TrackPath::Build, in their order.
class TrackPathBuilder {
public:
    explicit TrackPathBuilder(TrackPath& path) : path(path) {}

    void BuildPoints();
    void BuildLines();
    /// Lowers its threshold until a loop has enough corners.
    void FindCorners();
    void FindStraights();
    void MarkHeavyBraking();
    void ComputeDistancesToCorners();

private:
    TrackPathPoint& At(int index);
    void ComputeTurnAngle(TrackPathPoint& point) const;
    void ScanForCorners(float threshold);
    int MeasureTurningRun(int start, float threshold);
    int MarkFirstPlainPoint(int start, PathPointKind kind);
    const TrackCorner& AddCorner(int start, int run);
    void LinkStraight(TrackStraight& straight);
    void PlaceSpeedTrap();

    TrackPath& path;
};

}  // namespace undercut
