/*
 * Places two rigs that set only a position and leave the aiming to the director, as lookAtFocus
 * stays on. The first works out its place once, on activation, and then stands still; the second
 * does so again in each frame.
 */
#include "client/scene/camera/ChaseCameraRigs.h"

#include "client/scene/camera/RaceCameraDirector.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/paths/CarPathTracker.h"
#include "model/race/track/TrackPath.h"
#include "model/race/track/TrackPathUtility.h"

namespace undercut {

void CameraAngleHelper::OnActivate() {
    constexpr float kDistance = 500, kMinHeight = 300, kElevation = 50 * Math::Deg2Rad;
    const Vector3 offset = GetFocusOffset();
    // The distance is counted outwards from the focus, so the focus's own offset is taken off the
    // 500. With the focus 400 from the middle, at least 100 is needed, but the height of 300 asks
    // for 252, and the camera stands 652 out.
    const Standoff standoff = FitAngle(kElevation, kDistance - offset.Magnitude(), kMinHeight);
    pose.position = director->GetTrackCentre() + offset + offset.Normalized() * standoff.distance;
    pose.position.y = standoff.height;
}

void RaceTrailingCamera::Update() {
    constexpr float kTrail = 300, kHeight = 200;  // Metres.
    pose.position = director->GetFocusPosition();
    if (const RaceCar* car = director->GetFocusCar()) {
        const CarPathTracker& tracker = *car->pathTracker;
        const TrackPath& path = tracker.GetPath(PathId::RacingLine);
        const float along = tracker.IsOnRacingLine()
                                ? tracker.GetDistanceAlong(PathId::RacingLine)
                                : path.GetPoint(TrackPathUtility::FindIndexBefore(path, pose.position)).lineDistance;
        const std::vector<PathProjection>& samples = path.lineA.samples;
        // Repeat wraps a place behind the start of the lap: 100 along a 5000 lap gives -200 / 5000
        // = -0.04, which becomes 0.96. The index treats the samples as evenly spaced.
        const float sample =
            Math::Repeat((along - kTrail) / path.lineA.length, 1) * static_cast<float>(samples.size() - 1);
        pose.position = samples.at(static_cast<size_t>(sample)).position;
    }
    pose.position.y = kHeight;
}

}  // namespace undercut
