/*
 * Turns a path's two curves into points, sampled lines, corners and straights, all stored in the
 * path itself. Each step reads what earlier ones left there: corners come from the points'
 * tangents and segments, straights from the corners, braking marks from both. Points, corners and
 * straights hold raw pointers to one another, so their vectors must not reallocate once linked.
 * Indices may run past the last point, which lets a corner or straight reach across a loop's start
 * line.
 */
#include "model/race/track/TrackPathBuilder.h"

#include <algorithm>

#include "base/RandomUtil.h"
#include "model/race/track/TrackPath.h"

namespace undercut {
namespace {

constexpr float kPointSpacing = 30;  // Metres.
constexpr int kMinPointCount = 8;

constexpr float kTurnThreshold = 7;  // Degrees between neighbouring points that count as turning.
constexpr float kTurnThresholdStep = 0.5f;
// The run counts points, not gaps, so 3 points need two successive angles at or above the
// threshold.
constexpr int kMinTurningRun = 3;  // Points.
constexpr int kMaxTurningRun = 51;
constexpr size_t kMinLoopCorners = 4;

constexpr float kHeavyBrakingStraight = 400;  // Metres.
constexpr float kRandomMarkStraight = 450;
constexpr float kRandomMarkChance = 0.3f;

// The length scaled up to a full turn is a circumference, and dividing by pi gives the diameter. A
// corner of 90 degrees over 150 m has 600 / pi = 191 m, so it is Medium with a fraction of (191 -
// 140) / 110 = 0.46.
void ClassifyCorner(TrackCorner& corner) {
    constexpr float kTightest = 80, kMediumFrom = 140, kHighFrom = 250, kWidest = 320;  // Sizes.
    // A run that does not turn at all, as only a degenerate loop has, is as wide as a corner can be.
    corner.size = corner.angle > 0 ? 360 / corner.angle * corner.length / Math::Pi : Math::MaxFloat;
    if (corner.size < kMediumFrom) {
        corner.speedClass = CornerSpeedClass::Low;
        corner.classFraction = Math::InverseLerp(kTightest, kMediumFrom, corner.size);
    } else if (corner.size < kHighFrom) {
        corner.speedClass = CornerSpeedClass::Medium;
        corner.classFraction = Math::InverseLerp(kMediumFrom, kHighFrom, corner.size);
    } else {
        corner.speedClass = CornerSpeedClass::High;
        corner.classFraction = Math::InverseLerp(kHighFrom, kWidest, corner.size);
    }
}

}  // namespace

// On an open path the clamp makes the last point its own successor, which gives it a zero segment
// length and turn angle.
TrackPathPoint& TrackPathBuilder::At(int index) {
    return path.points[path.StepIndex(index)];
}

// With fewer than two control points it returns before clearing, so the old points, corners and
// straights stay valid together.
void TrackPathBuilder::BuildPoints() {
    if (path.centreCurve.controlPoints.size() < 2) return;
    // A centre line of 5000 m gets 166; one of 200 m would get 6 and is raised to 8.
    const int count = std::max(Math::FloorToInt(path.centreCurve.length / kPointSpacing), kMinPointCount);
    SampledLine coarse(path.centreCurve.controlPoints, path.kind, count);
    // A loop closes by wrapping the index, so its last sample does not become a point.
    if (!path.IsOpen()) coarse.samples.pop_back();

    path.points.clear();
    path.corners.clear();
    path.straights.clear();
    for (const PathProjection& sample : coarse.samples) {
        TrackPathPoint& point = path.points.emplace_back();
        point.index = sample.index;
        point.position = sample.position;
        point.tangent = sample.tangent;
        point.right = sample.right;
    }
    if (path.IsOpen()) return;
    for (int sector = 0; sector < 3; ++sector) At(sector * (count / 3)).kind = PathPointKind::TimingLine;
}

// Needs the points and both rebuilt curves. A loop of 20 control points has 20 * 32 + 1 = 641
// curve samples, so line A is asked for 320 and line B for 641.
void TrackPathBuilder::BuildLines() {
    const int racingSamples = static_cast<int>(path.racingCurve.samples.size());
    path.lineA = SampledLine(path.racingCurve.controlPoints, path.kind, racingSamples / (path.IsOpen() ? 1 : 2));
    path.lineB =
        SampledLine(path.centreCurve.controlPoints, path.kind, static_cast<int>(path.centreCurve.samples.size()));

    for (TrackPathPoint& point : path.points) {
        point.lineAStart = path.lineA.FindNearestSample(point.position);
        point.lineBStart = path.lineB.FindNearestSample(point.position);
        const PathProjection& sample = path.lineA.samples[point.lineAStart];
        point.lineTangent = sample.tangent;
        point.lineRight = sample.right;
        point.lineDistance = sample.distance;
    }
    // A second pass, because each point reads the start samples and distance of its successor,
    // which the first pass must have set for all points.
    for (TrackPathPoint& point : path.points) {
        const TrackPathPoint& next = At(point.index + 1);
        point.lineAEnd = next.lineAStart;
        point.lineBEnd = next.lineBStart;
        point.nextLineDistance = next.lineDistance;
        point.segmentLength = next.lineDistance - point.lineDistance;
        // The segment that crosses a loop's start comes out negative: from 4980 to 0 with a length
        // of 5000 it becomes 20.
        if (point.segmentLength < 0) point.segmentLength += path.GetLength();
        path.lineA.SnapToGround(point);
        ComputeTurnAngle(point);
    }
}

void TrackPathBuilder::ComputeTurnAngle(TrackPathPoint& point) const {
    const std::vector<PathProjection>& samples = path.lineA.samples;
    const int count = static_cast<int>(samples.size());
    point.turnAngle = 0;
    for (int i = point.lineAStart; i != point.lineAEnd; i = (i + 1) % count) {
        // An open line has nothing after its last sample, so that tangent must not be compared
        // with the first.
        if (path.IsOpen() && i + 1 == count) break;
        point.turnAngle += Vector3::Angle(samples[i].tangent, samples[(i + 1) % count].tangent);
    }
}

// Tries 7, 6.5 and so on down to 0 degrees, at most 15 scans, and keeps the marks of the last one.
// An open path is scanned once.
void TrackPathBuilder::FindCorners() {
    for (float threshold = kTurnThreshold;; threshold -= kTurnThresholdStep) {
        ScanForCorners(threshold);
        if (path.IsOpen() || path.corners.size() >= kMinLoopCorners || threshold <= 0) return;
        // The next scan clears the corners, so pointers to them must go first, and old marks would
        // be stepped over as not plain. Timing lines do not depend on the threshold and stay.
        for (TrackPathPoint& point : path.points) {
            point.corner = nullptr;
            if (point.kind != PathPointKind::TimingLine) point.kind = PathPointKind::Plain;
        }
    }
}

void TrackPathBuilder::ScanForCorners(float threshold) {
    path.corners.clear();
    path.corners.reserve(path.points.size());  // Points refer to corners, so the list must not move.
    for (int i = 0; i < path.GetPointCount();) {
        const int run = MeasureTurningRun(i, threshold);
        if (run < kMinTurningRun) {
            ++i;
            continue;
        }
        const int end = AddCorner(i, run).endIndex;
        if (end < i) return;  // The corner reaches across the start line.
        // The next corner's entry is one point before its run. With an end at 12 the scan resumes
        // at 14, so that entry is 13 at the earliest and does not share point 12.
        i = end + 2;
    }
}

// Compares centre line tangents. The cap ends the run on a loop that turns everywhere.
int TrackPathBuilder::MeasureTurningRun(int start, float threshold) {
    int run = 1;
    while (run < kMaxTurningRun && Vector3::Angle(At(start + run - 1).tangent, At(start + run).tangent) >= threshold)
        ++run;
    return run;
}

int TrackPathBuilder::MarkFirstPlainPoint(int start, PathPointKind kind) {
    int i = start;
    while (i < start + path.GetPointCount() && At(i).kind != PathPointKind::Plain) ++i;
    At(i).kind = kind;
    return At(i).index;
}

// For a run of 6 from plain point 20 the entry is 19, the marker 20 and the end 20 + 3 = 23, which
// makes 5 points.
const TrackCorner& TrackPathBuilder::AddCorner(int start, int run) {
    TrackCorner& corner = path.corners.emplace_back();
    corner.index = static_cast<int>(path.corners.size()) - 1;
    corner.entryIndex = path.StepIndex(start - 1);
    const int marker = MarkFirstPlainPoint(start, PathPointKind::CornerMarker);
    corner.endIndex = MarkFirstPlainPoint(marker + run / 2, PathPointKind::CornerEnd);

    // The end point's own segment is included, and the following straight counts it again, since
    // it starts at that point.
    while (corner.pointCount < kMaxTurningRun) {
        TrackPathPoint& point = At(corner.entryIndex + corner.pointCount++);
        point.corner = &corner;
        corner.length += point.segmentLength;
        corner.angle += point.turnAngle;
        if (point.index == corner.endIndex) break;
    }
    // The sign of y gives the side; parallel tangents count as right.
    corner.turnsRight = Vector3::Cross(At(marker).lineTangent, At(corner.endIndex).lineTangent).y >= 0;
    ClassifyCorner(corner);
    return corner;
}

void TrackPathBuilder::FindStraights() {
    path.straights.clear();
    if (path.IsOpen()) return;
    path.straights.reserve(path.corners.size());  // Points and corners refer to straights.
    for (TrackCorner& corner : path.corners) {
        const TrackCorner& next = path.corners[(corner.index + 1) % path.corners.size()];
        // With 166 points, an end at 160 and a next entry at 5 differ by 155, more than half a
        // lap, so a straight crosses the start line. A difference from 0 to 83 means the corners
        // meet or overlap, and the corner keeps a null next straight.
        const int overlap = corner.endIndex - next.entryIndex;
        if (overlap >= 0 && overlap <= path.GetPointCount() / 2) continue;

        TrackStraight& straight = path.straights.emplace_back();
        straight.index = static_cast<int>(path.straights.size()) - 1;
        straight.startIndex = corner.endIndex;
        straight.endIndex = next.entryIndex;
        straight.nextCorner = &next;
        corner.nextStraight = &straight;
        LinkStraight(straight);
    }
    PlaceSpeedTrap();
}

void TrackPathBuilder::LinkStraight(TrackStraight& straight) {
    bool marked = false;
    // Includes the corner's end and leaves out the next entry. These differ for every straight
    // that is created, so the point count is at least 1 and can be divided by below.
    for (int i = straight.startIndex; i != straight.endIndex; i = path.StepIndex(i + 1)) {
        TrackPathPoint& point = At(i);
        point.straight = &straight;
        straight.length += point.segmentLength;
        ++straight.pointCount;
        if (!marked && straight.length > kRandomMarkStraight) {
            // A failed draw leaves the flag false, so later points draw again until one succeeds.
            // Five points past 450 m give a chance of 1 - 0.7^5, about 83%.
            marked = point.randomMark = RandomUtil::Value() < kRandomMarkChance;
        }
    }
    // Shares the length out by point count, not by actual segments: 5 points into 20 on a 600 m
    // straight leaves 450 m. The next corner's entry is included and gets 0.
    for (int k = 0; k <= straight.pointCount; ++k) {
        const float driven = static_cast<float>(k) / static_cast<float>(straight.pointCount);
        At(straight.startIndex + k).straightRemaining = (1 - driven) * straight.length;
    }
}

void TrackPathBuilder::PlaceSpeedTrap() {
    if (path.straights.empty()) {
        At(0).speedTrap = true;
        return;
    }
    const TrackStraight& longest = *std::max_element(path.straights.begin(), path.straights.end(),
                                                     [](const auto& a, const auto& b) { return a.length < b.length; });
    for (TrackStraight& straight : path.straights)
        straight.relativeLength = Math::Clamp01(straight.length / longest.length);
    // About two thirds along: a start at 10 with 20 points gives 10 + 20 - 6 = 24.
    At(longest.startIndex + longest.pointCount - longest.pointCount / 3).speedTrap = true;
}

void TrackPathBuilder::MarkHeavyBraking() {
    for (const TrackStraight& straight : path.straights) {
        const TrackCorner& corner = *straight.nextCorner;
        if (straight.length <= kHeavyBrakingStraight || corner.speedClass == CornerSpeedClass::High) continue;
        for (int i = corner.entryIndex; i < corner.entryIndex + corner.pointCount; ++i) {
            if (At(i).kind != PathPointKind::CornerMarker) continue;
            // The flag goes on the point after the turn-in marker, not on the marker itself.
            At(i + 1).heavyBrakingPoint = true;
            break;
        }
    }
}

// The sum is shifted by one segment: it leaves out the next point's and includes the marker's own.
void TrackPathBuilder::ComputeDistancesToCorners() {
    const int count = path.GetPointCount();
    for (TrackPathPoint& point : path.points) {
        const int last = path.IsOpen() ? count - 1 : point.index + count;
        point.distanceToCorner = 0;
        // Starts after the point itself, so a marker measures towards the following marker, and a
        // point just before a marker gets 0. Without a marker the sum stops after a lap or at the
        // open end.
        for (int i = point.index + 1; i < last && At(i).kind != PathPointKind::CornerMarker; ++i) {
            point.distanceToCorner += At(i + 1).segmentLength;
        }
    }
}

}  // namespace undercut
