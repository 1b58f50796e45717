#pragma once

#include <vector>

#include "base/Service.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "model/race/cars/RaceCarPresenter.h"

namespace undercut {

class CarMarker;
class RaceCameraDirector;

/// The layer of car markers over the 3D view.
class RaceWorldCanvases : public Behaviour, public RaceCarPresenter {
public:
    void Wire(Fields& fields) override;
    /// Places the markers whenever this director has moved the camera, so that they never trail the picture.
    void Watch(RaceCameraDirector& director);

    void CreateView(RaceCar& car) override;
    void DestroyView(RaceCar& car) override;
    void PlayLapSound() override;

    std::vector<Ref<CarMarker>> views;

private:
    Prefab driverCarTemplate;
    Prefab safetyCarTemplate;
    Service<RaceCarPresenter> service{*this};
};

}  // namespace undercut
