#include "client/scene/camera/RaceCameraDirector.h"

#include "base/Easing.h"
#include "base/Log.h"
#include "client/scene/camera/ChaseCameraRigs.h"
#include "client/scene/camera/OrbitCameraRig.h"
#include "client/scene/camera/RaceOrbitCamera.h"
#include "client/scene/camera/TrackFlybyCamera.h"
#include "client/scene/effects/Spinner.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/RaceCar.h"
#include "model/race/paths/CarPathTracker.h"

namespace undercut {
namespace {

constexpr float kFocusBlendSeconds = 6;
constexpr float kLiveFieldOfView = 38;

CameraMode ModeFor(ViewKind view) {
    if (view == ViewKind::Orbit) return CameraMode::Orbit;
    if (view != ViewKind::Live) return CameraMode::Flyby;
    const bool fastest = Game::HasGame() && Game::Current().clock->GetSpeedIndex() == GameClock::kFastestSpeedIndex;
    return fastest ? CameraMode::Overview : CameraMode::Follow;
}

TrackCameraSetup FallbackCameraSetup() {
    const Vector3 above{0, 370, 0};
    return {.focusPoint = above,
            .extent = 1500,
            .orbitCamera = {above, Quaternion::Euler(80, 50, 0)},
            .flybyCameras = {{above, Quaternion::Euler(40, 0, 0)},
                             {above + Vector3::Forward * 10000, Quaternion::Euler(40, 180, 0)}}};
}

}  // namespace

void RaceCameraDirector::Init() {
    GameObject& object = GetGameObject();
    camera = &object.AddComponent<Camera>();
    camera->nearClip = 40;
    camera->farClip = 12000;

    auto& follow = object.AddComponent<OrbitCameraRig>();
    follow.distanceRange = {300, 1300};
    rigs = {&object.AddComponent<CameraAngleHelper>(),  &follow,
            &object.AddComponent<OverviewCameraRig>(),  &object.AddComponent<RaceOrbitCamera>(),
            &object.AddComponent<RaceTrailingCamera>(), &object.AddComponent<TrackFlybyCamera>()};
    for (const Ref<CameraRig>& rig : rigs) {
        rig->Initialise(*this);
        rig->pose.fieldOfView = kLiveFieldOfView;
    }
}

void RaceCameraDirector::SetUpForTrack(const TrackCameraSetup& setup) {
    if (setup.flybyCameras.empty()) {
        Log::Warning("The track has no cameras of its own");
        return SetUpForTrack(FallbackCameraSetup());
    }
    trackCentre = setup.focusPoint;
    for (const Ref<CameraRig>& rig : rigs) rig->OnTrackSetUp(setup);
}

void RaceCameraDirector::SetActive(bool active, ViewKind view) {
    if (active) {
        SetMode(ModeFor(view), false, 0);
    } else {
        for (const Ref<CameraRig>& rig : rigs) rig->SetEnabled(false);
    }
    camera->SetEnabled(active);
    GetGameObject().SetActive(active);
}

void RaceCameraDirector::SetMode(CameraMode newMode, bool blend, float seconds) {
    CameraRig& rig = GetRig(newMode);
    if (mode != CameraMode::None && mode != newMode) GetRig(mode).SetEnabled(false);
    mode = newMode;
    rig.SetEnabled(true);
    rig.OnActivate();
    StartMove(blend, seconds);
}

void RaceCameraDirector::SetFocusCar(RaceCar& car, bool blend) {
    focusCar = &car;
    focusObject = nullptr;
    StartMove(blend, kFocusBlendSeconds);
}

void RaceCameraDirector::SetFocusObject(GameObject& object, bool blend) {
    focusCar = nullptr;
    focusObject = &object;
    StartMove(blend, kFocusBlendSeconds);
}

void RaceCameraDirector::ClearFocus() {
    focusCar = nullptr;
    focusObject = nullptr;
}

Vector3 RaceCameraDirector::GetFocusPosition() const {
    if (focusCar) return focusCar->transformState.GetPosition();
    return focusObject ? focusObject->transform.GetPosition() : trackCentre;
}

Vector3 RaceCameraDirector::GetFocusPoint() const {
    if (!focusCar || !focusCar->pathTracker->IsOnRacingLine()) return GetFocusPosition();
    return focusCar->pathTracker->GetCurrentFollower().projection.position;
}

void RaceCameraDirector::StartMove(bool blend, float seconds) {
    blending = blend;
    blendElapsed = 0;
    blendDuration = seconds;
    followFactor = 1;
    moving.reset();
}

void RaceCameraDirector::LateUpdate() {
    if (mode == CameraMode::None || !camera->IsEnabled()) return;
    const CameraRig& rig = GetRig(mode);
    CameraPose wanted = rig.pose;
    if (rig.lookAtFocus) wanted.rotation = Quaternion::LookRotation(GetFocusPoint() - wanted.position);

    const Transform& transform = GetTransform();
    const CameraPose current =
        moving.value_or(CameraPose{transform.GetPosition(), transform.GetRotation(), camera->fieldOfView});
    moving = blending ? Blend(current, wanted) : Follow(current, wanted);
    Show(*moving);
    cameraMoved.Emit(*camera);
}

// Each frame starts from the last, so the camera chases a moving rig and lands exactly on it in the end.
CameraPose RaceCameraDirector::Blend(const CameraPose& from, const CameraPose& to) {
    blendElapsed += GameClock::GetClampedUnscaledDelta();
    blending = blendElapsed < blendDuration;
    const float eased = blending ? Easing::CubicInOut(0, 1, blendElapsed / blendDuration) : 1;
    return {Vector3::Lerp(from.position, to.position, eased), Quaternion::Lerp(from.rotation, to.rotation, eased),
            Math::Lerp(from.fieldOfView, to.fieldOfView, eased)};
}

// The camera loosens while the car makes the sharp turns of the pits, and slowly tightens again on the track.
CameraPose RaceCameraDirector::Follow(const CameraPose& from, const CameraPose& to) {
    if (focusCar) {
        followFactor = focusCar->pathTracker->IsOnRacingLine() ? Math::Lerp(followFactor, 1, 0.005f)
                                                               : Math::Lerp(followFactor, 0.1f, 0.02f);
    }
    return {Vector3::Lerp(from.position, to.position, followFactor),
            Quaternion::Slerp(from.rotation, to.rotation, followFactor), to.fieldOfView};
}

// Every picture of the 3D view costs as much as the whole rest of a frame in software rendering, so the camera keeps
// still until it would shift the picture by a part of a pixel, and makes the smallest steps in the frames in which the
// scenery moves. The sizes of the steps grow with the distance to the focus: a picture line of the 3D view at 720
// lines spans about a thousandth of it.
void RaceCameraDirector::Show(const CameraPose& pose) {
    constexpr float kLeastStep = 0.05f;      // Metres.
    constexpr float kUnseenShare = 0.0002f;  // Of the distance to the focus.
    constexpr float kSmallShare = 0.0005f;   // Shifts half a line or less.
    constexpr float kUnseenTurn = 0.00015f;  // Radians.
    constexpr float kSmallTurn = 0.0005f;
    constexpr float kUnseenZoom = 0.01f;  // Degrees.
    Transform& transform = GetTransform();
    const float range = Vector3::Distance(pose.position, GetFocusPoint());
    const float step = Vector3::Distance(transform.GetPosition(), pose.position);
    const Quaternion shown = transform.GetRotation();
    const float turn = std::max((shown * Vector3::Forward - pose.rotation * Vector3::Forward).Magnitude(),
                                (shown * Vector3::Up - pose.rotation * Vector3::Up).Magnitude());
    const bool zoomed = std::abs(camera->fieldOfView - pose.fieldOfView) > kUnseenZoom;
    if (!zoomed && step <= std::max(kLeastStep, kUnseenShare * range) && turn <= kUnseenTurn) return;
    if (!zoomed && step <= std::max(kLeastStep, kSmallShare * range) && turn <= kSmallTurn && !IsSceneryStep()) return;
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    camera->fieldOfView = pose.fieldOfView;
}

}  // namespace undercut
