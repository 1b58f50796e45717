/*
 * Builds the race view's camera, marker layer and venue scene under one persistent root, and then
 * passes visibility, camera mode and focus on to the director. `Initialise` must come before the
 * calls that use the director unchecked, such as `GetCamera` and those that set a focus;
 * `SetVisible`, `SetCameraMode` and `ClearFocus` do nothing until then. `focusChanged` is emitted
 * when a subject is set, but not when it is cleared.
 */
#include "client/scene/SceneView.h"

#include "client/scene/RaceWorldCanvases.h"
#include "client/scene/VenueScene.h"
#include "client/scene/camera/RaceCameraDirector.h"
#include "client/scene/effects/DepthImageEffect.h"
#include "client/scene/effects/ScreenShaderEffect.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "model/game/Game.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/session/RaceSession.h"

namespace undercut {
namespace {

/// The look of the race view that stays the same at every venue; the venue's lighting sets the rest.
void AddImageEffects(GameObject& camera) {
    DepthImageEffect& haze = camera.AddComponent<DepthImageEffect>();
    haze.clearAir = 200;
    haze.clearAirPerHeight = 1.1f;  // A high camera sees further, so that the ground below it stays clear.
    ScreenShaderEffect& blur = camera.AddComponent<ScreenShaderEffect>();
    blur.topBlur = 0.16f;
    blur.bottomBlur = 0.1f;
}

}  // namespace

// Both are defined here, where `VenueScene` is a complete type, because destroying its
// `unique_ptr` requires that.
SceneView::SceneView() = default;
SceneView::~SceneView() = default;

void SceneView::Initialise() {
    if (root) return;
    root = &Prefab::Named("RaceView").Instantiate(nullptr);
    root->persistent = true;
    markers = root->GetComponentInChildren<RaceWorldCanvases>();

    GameObject& cameraObject = GameObject::Create("RaceCamera", root.Get());
    director = &cameraObject.AddComponent<RaceCameraDirector>();
    director->Init();
    GetCamera().stage = root;
    GetCamera().screen = root;
    // These must be in place before a venue is built, since `VenueScene::Build` looks both effects
    // up on the camera.
    AddImageEffects(cameraObject);
    markers->Watch(*director);
    venue = std::make_unique<VenueScene>(*root, *director);
    SetVisible(false);
}

void SceneView::SetVisible(bool visible, ViewKind view) {
    if (!director) return;
    root->SetActive(visible);
    director->SetActive(visible, view);
    // The markers go with the live view alone, so a flyby shows the track without them.
    markers->SetActive(view == ViewKind::Live);
}

void SceneView::SetCameraMode(CameraMode mode) {
    constexpr float kBlendSeconds = 3;
    if (!director || !Game::HasGame() || !RaceSession::Current().HasState()) return;
    // Asking for the mode that is already set must not start its blend again.
    if (director->GetMode() != mode) director->SetMode(mode, true, kBlendSeconds);
}

void SceneView::SetFastCamera(bool fast) {
    SetCameraMode(fast ? CameraMode::Overview : CameraMode::Follow);
}

void SceneView::FocusObject(RaceCar& car, bool blend) {
    director->SetFocusCar(car, blend);
    focusChanged.Emit();
}

// Cuts to the car instead of gliding, and leaves the focus as it was if no such car is found.
void SceneView::FocusPlayerCar() {
    for (const Ref<DriverCar>& car : RaceSession::Current().cars) {
        if (car->IsPlayerCar() && car->seat == 0) return FocusObject(*car, false);
    }
}

void SceneView::SetFocusTransform(GameObject& object, bool blend) {
    director->SetFocusObject(object, blend);
    focusChanged.Emit();
}

void SceneView::ClearFocus() {
    if (director) director->ClearFocus();
}

RaceCar* SceneView::GetFocusCar() const {
    return director->GetFocusCar();
}
Camera& SceneView::GetCamera() const {
    return director->GetCamera();
}

}  // namespace undercut
