/*
 * Keeps a marker for each car it is told about, made from the template for its kind, and refreshes
 * them all when the camera has moved.
 */
#include "client/scene/RaceWorldCanvases.h"

#include "client/audio/AudioManager.h"
#include "client/audio/SoundPlayer.h"
#include "client/scene/CarMarker.h"
#include "client/scene/camera/RaceCameraDirector.h"
#include "engine/scene/Fields.h"
#include "model/race/cars/RaceCar.h"

namespace undercut {

REGISTER_BEHAVIOUR(RaceWorldCanvases);

void RaceWorldCanvases::Wire(Fields& fields) {
    WIRE(fields, driverCarTemplate, safetyCarTemplate);
}

void RaceWorldCanvases::Watch(RaceCameraDirector& director) {
    director.cameraMoved.Connect(*this, [this](const Camera& camera) {
        // While the layer is off, its markers stay as they are and catch up at the first camera
        // move after it is back on.
        if (!IsActiveAndEnabled()) return;
        for (const Ref<CarMarker>& view : views) view->Refresh(camera);
    });
}

void RaceWorldCanvases::CreateView(RaceCar& car) {
    const Prefab& prefab = car.AsDriverCar() ? driverCarTemplate : safetyCarTemplate;
    CarMarker& marker = prefab.Instantiate<CarMarker>(&GetGameObject(), false);
    marker.GetGameObject().name = car.name;
    marker.Bind(car);
    views.push_back(&marker);
}

void RaceWorldCanvases::DestroyView(RaceCar& car) {
    std::erase_if(views, [&](const Ref<CarMarker>& view) {
        // Markers left without a car are cleared out on the same pass.
        const bool gone = !view->GetCar() || view->GetCar() == &car;
        if (gone) view->GetGameObject().Destroy();
        return gone;
    });
}

void RaceWorldCanvases::PlayLapSound() {
    SoundPlayer& sound = *AudioManager::get_Instance().trackCarCue;
    // A call that comes while the cue still plays adds nothing, so cars close together do not cut
    // each other's sound short.
    if (!sound.IsPlaying()) sound.PlayRandom();
}

}  // namespace undercut
