#pragma once

#include "base/Ref.h"
#include "base/Service.h"
#include "model/database/Venue.h"
#include "model/race/session/TrackScene.h"

namespace undercut {

class GameObject;
class MeshRenderer;
class RaceCameraDirector;
class TrackLayouts;

/// The landscape, light and weather of the venue that the race session has bound.
class VenueScene : public TrackScene {
public:
    VenueScene(GameObject& stage, RaceCameraDirector& director);

    /// Replaces the landscape by that of the current layout, and sets the cameras up for it.
    void Build(const TrackLayouts& layouts, Venue venue);

    void OnTrackBound() override;
    void OnTrackSetUp() override;
    void OnTrackUnloading() override;
    void SetTrackVisible(bool visible) override;

private:
    void PaintGarages(const TrackLayouts& layouts);
    /// Keeps the picture, which the next landscape is drawn into.
    void DestroyLandscape();

    Ref<GameObject> stage;
    Ref<RaceCameraDirector> director;
    Ref<GameObject> landscape;
    Ref<MeshRenderer> teamQuarters;
    int builtLayout = -1;
    float teamColourGain = 1;  // Makes up for the dark at a floodlit venue.
    Service<TrackScene> service{*this};
};

}  // namespace undercut
