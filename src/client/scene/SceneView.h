#pragma once

#include <memory>

#include "base/Ref.h"
#include "base/Signal.h"
#include "client/scene/camera/CameraMode.h"

namespace undercut {

class Camera;
class GameObject;
class RaceCameraDirector;
class RaceCar;
class RaceWorldCanvases;
class VenueScene;

/// The 3D race view behind the screens: one camera for the whole process, the bound venue and the cars' markers.
class SceneView {
public:
    SceneView();
    ~SceneView();

    /// Builds the view, hidden. Later calls do nothing.
    void Initialise();
    void SetVisible(bool visible, ViewKind view = ViewKind::Flyby);
    /// Blends to a mode, but only once the session has started.
    void SetCameraMode(CameraMode mode);
    /// The live view's camera for the game speed: the overview at the fastest, and otherwise the follow camera.
    void SetFastCamera(bool fast);

    // With `blend` the camera glides to its new subject instead of cutting.
    void FocusObject(RaceCar& car, bool blend);
    /// The car of the player's first driver, if it is in the session.
    void FocusPlayerCar();
    void SetFocusTransform(GameObject& object, bool blend);
    void ClearFocus();
    /// Null unless the camera follows a car.
    RaceCar* GetFocusCar() const;

    RaceCameraDirector& GetDirector() const { return *director; }
    /// For placing interface items over the track. Disable it to hold the picture still.
    Camera& GetCamera() const;

    Signal<> focusChanged;

private:
    Ref<GameObject> root;
    Ref<RaceCameraDirector> director;
    Ref<RaceWorldCanvases> markers;
    std::unique_ptr<VenueScene> venue;
};

}  // namespace undercut
