/*
 * Hands the floating labels their cars when the layer is enabled, then places them each time the
 * camera reports a move. Messages are refreshed separately, on a timer in Update. Placement is a
 * single ordered pass: a label gives way only to those placed before it, which `placed` collects.
 */
#include "client/screens/race/overlay/CarOverlayLayer.h"

#include "base/Lists.h"
#include "client/app/App.h"
#include "client/scene/SceneView.h"
#include "client/scene/camera/RaceCameraDirector.h"
#include "client/screens/race/overlay/OverlayMarkers.h"
#include "engine/Ui.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/cars/RaceCarRegistry.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarOverlayLayer);

void CarOverlayLayer::Wire(Fields& fields) {
    WIRE(fields, infoMarkers, messageMarkers, safetyCarMarker);
}

void CarOverlayLayer::OnEnable() {
    // Without a game there are no cars to hand out, and the camera is not connected either.
    if (!Game::HasGame()) return;
    const RaceCarRegistry& cars = *Game::Current().raceCars;
    for (int i = 0; i < Count(infoMarkers); ++i) infoMarkers[i]->SetCar(cars.GetCar(i));
    safetyCarMarker->SetCar(cars.GetSafetyCar());
    UpdateMessages();
    App::get_Instance().sceneView->GetDirector().cameraMoved.Connect(*this, &CarOverlayLayer::PlaceMarkers);
}

void CarOverlayLayer::Update() {
    messageTimer -= GameClock::GetStepDelta();
    if (messageTimer <= 0 && Game::HasGame()) UpdateMessages();
}

void CarOverlayLayer::UpdateMessages() {
    constexpr float kMessageSeconds = 1;
    messageTimer = kMessageSeconds;
    for (int i = 0; i < Count(messageMarkers); ++i) messageMarkers[i]->ShowFor(Game::Current().raceCars->GetCar(i));
}

void CarOverlayLayer::PlaceMarkers(const Camera& camera) {
    if (!IsActiveAndEnabled()) return;
    // If the last pass were kept, a label would meet itself among its rivals and duck from its own
    // place.
    placed.clear();
    // The player's labels are drawn over the others, so they are placed first and the others make way for them.
    const auto isPlayers = [](const CarInfoMarker& marker) {
        // A marker with no car, or with one that is not a driver's, counts as not the player's.
        // The two loops below use opposite tests, so together they place each marker once.
        const RaceCar* car = marker.GetCar();
        return car && car->AsDriverCar() && car->AsDriverCar()->IsPlayerCar();
    };
    for (const auto& marker : infoMarkers) {
        if (isPlayers(*marker)) Place(*marker, camera);
    }
    for (const auto& marker : infoMarkers) {
        if (!isPlayers(*marker)) Place(*marker, camera);
    }
    // Comes last and so makes way for all the car labels.
    Place(*safetyCarMarker, camera);
    // Messages are only projected: they neither duck nor make other labels duck.
    for (const auto& marker : messageMarkers) marker->Project(camera);
}

void CarOverlayLayer::Place(CarOverlayMarker& marker, const Camera& camera) {
    marker.Project(camera);
    // A hidden label takes up no room, so it is not added to the rivals of later ones.
    if (!marker.IsActiveSelf()) return;
    marker.ResolvePlacement(placed);
    placed.push_back(&marker);
}

}  // namespace undercut
