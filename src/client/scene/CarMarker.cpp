/*
 * Draws a car's disc over its position in the 3D view. `Bind` gives the marker its car, and each
 * `Refresh` then either hides the disc or moves and scales it for the camera. The place, team
 * colour and player flag are passed on only when the place changes, while position and scale are
 * set on every refresh that shows the disc.
 */
#include "client/scene/CarMarker.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Value.h"
#include "engine/ui/RectTransform.h"
#include "model/people/team/Team.h"
#include "model/race/cars/DriverCar.h"
#include "model/race/driving/CarDrivingStateMachine.h"
#include "model/race/driving/MistakeStates.h"
#include "model/race/logistics/CarSessionStateMachine.h"
#include "model/race/session/RaceSession.h"
#include "model/race/timing/CarLapTiming.h"

namespace undercut {

REGISTER_BEHAVIOUR(CarMarker);

void CarMarker::Bind(RaceCar& newCar) {
    car = &newCar;
    // No car's place is -1, so the next refresh sets all the properties, even for a car that has
    // no place yet.
    shownPlace = -1;
}

bool CarMarker::IsOnShow(const RaceCar& car) {
    if (!car.viewShown) return false;
    const CarSessionStateMachine& logistics = *car.sessionStateMachine;
    if (!logistics.HasState() || logistics.IsState(CarSessionStateId::Idle)) return false;
    const DriverCar* driverCar = car.AsDriverCar();
    // Only a driver's car has lap timing that can finish; any other car stays on show until it is
    // idle.
    return !driverCar || !driverCar->lapTiming->finished;
}

void CarMarker::Refresh(const Camera& camera) {
    // The zero vector stands for a car that must not be shown: its depth of 0 fails the test
    // below, as a point behind the camera does.
    const Vector3 onScreen =
        car && IsOnShow(*car) ? camera.WorldToScreenPoint(car->transformState.GetPosition()) : Vector3::Zero;
    SetActive(onScreen.z > 0);
    if (!IsActiveSelf()) return;

    if (const DriverCar* driverCar = car->AsDriverCar()) ShowDriverCar(*driverCar);
    // Discs shrink with the distance, but only so far that their numbers can still be read.
    constexpr float kFullSizeDistance = 450, kSmallestDistance = 1600, kSmallestScale = 0.74f;
    RectTransform& rect = GetGameObject().GetRect();
    rect.SetScreenPosition(onScreen.XY());
    // At a depth of 1025, halfway between the two distances, the scale is 0.87.
    rect.SetScale(Math::Lerp(1, kSmallestScale, Math::InverseLerp(kFullSizeDistance, kSmallestDistance, onScreen.z)));
}

void CarMarker::ShowDriverCar(const DriverCar& driverCar) {
    // Until a car has set a time, a timed session gives it no place, only a spot in the list.
    const bool isPlaced = RaceSession::Current().IsRace() || driverCar.lapTiming->HasLaps();
    if (const int place = isPlaced ? driverCar.GetPosition() : 0; shownPlace != place) {
        shownPlace = place;
        SetProperty("place", shownPlace);
        SetProperty("teamColour", driverCar.GetTeam().colours[TeamColourSlot::Interface]);
        SetProperty("isPlayer", driverCar.IsPlayerCar());
    }
    // The pointer is null in every state but a spin, which sets the disc upright again afterwards.
    // A spin progress of 0.25 turns it to -90 degrees.
    const auto* spin = dynamic_cast<const CarDrivingStateSpin*>(&driverCar.drivingStateMachine->GetCurrent());
    GetGameObject().GetRect().SetRotation(spin && !driverCar.inTraffic ? -360 * spin->GetSpinProgress() : 0);
}

}  // namespace undercut
