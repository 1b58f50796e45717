#pragma once

#include "engine/render/Environment.h"
#include "engine/scene/Behaviour.h"

namespace undercut {

class Camera;
class DepthImageEffect;
class ScreenShaderEffect;

/// One look of a venue.
struct LightingPreset {
    static LightingPreset Lerp(const LightingPreset& from, const LightingPreset& to, float t);
    /// The same place under storm clouds.
    LightingPreset InStorm() const;

    Color sunColour;
    Color ambientColour;
    Color hazeColour;  // Also the sky.
    float hazeDensity = 0;
    float shadowStrength = 1;
};

/// Lights the race camera's picture and sets its haze, and blends from the venue's dry look to its stormy one as the
/// sky darkens. The image effects setting switches the haze, the blur and the smoothed edges.
class SceneLighting : public Behaviour {
public:
    /// `level` runs from 0 for a clear sky to 1 for a storm.
    void ApplyWeatherLevel(float level);
    /// Takes the session's weather at once, without a blend.
    void SnapToWeather();

    Ref<Camera> camera;
    Ref<DepthImageEffect> haze;  // On the camera, as the blur.
    Ref<ScreenShaderEffect> blur;
    Vector3 sunDirection;
    LightingPreset dryPreset;
    LightingPreset stormPreset;

protected:
    void OnEnable() override { SnapToWeather(); }
    void Update() override;

private:
    float shownLevel = 0;
    float targetLevel = 0;
    float blendSpeed = 0;      // Per second.
    float pendingSeconds = 0;  // Of the blend, until the scenery's next step.
};

}  // namespace undercut
