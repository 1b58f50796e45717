#pragma once

#include <vector>

#include "engine/UiFwd.h"

namespace undercut {

class Camera;
class CarInfoMarker;
class CarMessageMarker;
class CarOverlayMarker;
class SafetyCarMarker;

/// The labels that float over the cars in the 3D view.
class CarOverlayLayer : public Behaviour {
public:
    void Wire(Fields& fields) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void UpdateMessages();
    void PlaceMarkers(const Camera& camera);
    void Place(CarOverlayMarker& marker, const Camera& camera);

    std::vector<Ref<CarInfoMarker>> infoMarkers;  // By car id, as are the messages.
    std::vector<Ref<CarMessageMarker>> messageMarkers;
    Ref<SafetyCarMarker> safetyCarMarker;
    std::vector<const CarOverlayMarker*> placed;  // So far in this frame.
    float messageTimer = 0;                       // Simulated seconds.
};

}  // namespace undercut
