#pragma once

#include <array>
#include <optional>

#include "base/Signal.h"
#include "client/scene/camera/CameraMode.h"
#include "client/scene/camera/TrackCameraSetup.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

class Camera;
class CameraRig;
class RaceCar;

/// Moves the race camera towards the pose that its current rig asks for, and holds what the rigs look at.
class RaceCameraDirector : public Behaviour {
public:
    /// Adds the camera and the six rigs to the director's own object.
    void Init();
    /// Without fly-by cameras it warns and uses views that suit any circuit.
    void SetUpForTrack(const TrackCameraSetup& setup);

    /// Cuts to the mode that suits the view, or stops the camera.
    void SetActive(bool active, ViewKind view);
    void SetMode(CameraMode newMode, bool blend, float seconds);
    CameraMode GetMode() const { return mode; }
    bool IsBlending() const { return blending; }
    CameraRig& GetRig(CameraMode rigMode) const { return *rigs.at(static_cast<size_t>(rigMode)); }
    Camera& GetCamera() const { return *camera; }

    void SetFocusCar(RaceCar& car, bool blend);
    void SetFocusObject(GameObject& object, bool blend);
    void ClearFocus();
    RaceCar* GetFocusCar() const { return focusCar.Get(); }
    /// Where the focus is; the middle of the circuit when there is none.
    Vector3 GetFocusPosition() const;
    /// The same, but on the racing line for a car that is racing, so that its weaving does not shake the picture.
    Vector3 GetFocusPoint() const;
    Vector3 GetTrackCentre() const { return trackCentre; }

    /// Raised late in each frame, once the camera stands where it will be drawn from, also when it stood still.
    Signal<const Camera&> cameraMoved;

protected:
    void LateUpdate() override;

private:
    void StartMove(bool blend, float seconds);
    CameraPose Blend(const CameraPose& from, const CameraPose& to);
    CameraPose Follow(const CameraPose& from, const CameraPose& to);
    /// Puts the camera at `pose` when that differs from where it stands by more than a player could see.
    void Show(const CameraPose& pose);

    Ref<Camera> camera;
    std::array<Ref<CameraRig>, 6> rigs;  // By mode.
    CameraMode mode = CameraMode::None;

    Ref<RaceCar> focusCar;
    Ref<GameObject> focusObject;
    Vector3 trackCentre;

    bool blending = false;
    float blendElapsed = 0;
    float blendDuration = 0;
    float followFactor = 1;  // The share of the way to the rig's pose that the camera covers each frame.
    // Where the camera is heading, which it reaches only in steps, so that a still picture is not drawn again.
    std::optional<CameraPose> moving;
};

}  // namespace undercut
