/*
 * Keeps the camera's environment, its haze and its blur in line with the session's sky. `Update`
 * compares that sky with the level it is heading for, and on scenery steps moves the shown level
 * towards it. `ApplyWeatherLevel` then mixes the dry and the stormy preset and hands the result to
 * the camera and the effects that are set.
 */
#include "client/scene/effects/SceneLighting.h"

#include "base/MathUtility.h"
#include "client/scene/effects/DepthImageEffect.h"
#include "client/scene/effects/ScreenShaderEffect.h"
#include "client/scene/effects/Spinner.h"
#include "client/services/Settings.h"
#include "engine/render/Camera.h"
#include "model/game/Game.h"
#include "model/game/GameClock.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"

namespace undercut {
namespace {

// The sky level at which the storm begins to show: 0.2 maps to 0 of the stormy look, 0.6 to half
// and 1 to the whole of it.
constexpr float kClearSkyLimit = 0.2f;
constexpr float kWeatherBlendSeconds = 2;

float SessionSkyLevel() {
    return Game::HasGame() && RaceSession::Current().weather ? RaceSession::Current().weather->sky : 0;
}

/// The grey-blue of the same brightness, times `brightness`.
Color Overcast(Color colour, float brightness) {
    const float grey = colour.Luminance() * brightness;
    return {grey * 0.92f, grey, grey * 1.14f};
}

}  // namespace

LightingPreset LightingPreset::Lerp(const LightingPreset& from, const LightingPreset& to, float t) {
    return {Color::Lerp(from.sunColour, to.sunColour, t), Color::Lerp(from.ambientColour, to.ambientColour, t),
            Color::Lerp(from.hazeColour, to.hazeColour, t), Math::Lerp(from.hazeDensity, to.hazeDensity, t),
            Math::Lerp(from.shadowStrength, to.shadowStrength, t)};
}

LightingPreset LightingPreset::InStorm() const {
    return {Overcast(sunColour, 0.38f), Overcast(ambientColour, 1.02f), Overcast(hazeColour, 0.66f), hazeDensity * 2.6f,
            0.25f};
}

void SceneLighting::ApplyWeatherLevel(float level) {
    // Kept even without a camera, since the next step of the blend starts from it.
    shownLevel = level;
    if (!camera) return;
    const LightingPreset look =
        LightingPreset::Lerp(dryPreset, stormPreset, GameUtility::Remap(level, kClearSkyLimit, 1, 0, 1));
    const bool effects = Settings::IsOn(Setting::ImageEffects);
    camera->environment = {
        look.hazeColour, {sunDirection, look.sunColour, look.ambientColour, look.shadowStrength}, effects};
    if (haze) {
        haze->SetEnabled(effects);
        haze->hazeColour = look.hazeColour;
        haze->glareColour = Color::Lerp(look.hazeColour, Color::White, 0.5f);
        haze->density = look.hazeDensity;
        haze->lightDirection = Vector4(sunDirection.Normalized(), 0);
    }
    if (blur) blur->SetEnabled(effects);
}

void SceneLighting::SnapToWeather() {
    // With the target and the shown level equal, `Update` has nothing left to blend.
    targetLevel = SessionSkyLevel();
    ApplyWeatherLevel(targetLevel);
}

void SceneLighting::Update() {
    constexpr float kNoticeableChange = 0.01f;
    const float level = SessionSkyLevel();
    if (std::abs(level - targetLevel) > kNoticeableChange) {
        targetLevel = level;
        // Set once per change, so that a blend takes two seconds however far it goes: from 0.2 to
        // 0.8 it runs at 0.3 a second. Slow drifts still count, because the sky is compared with
        // the last target taken and not with the previous frame.
        blendSpeed = std::abs(level - shownLevel) / kWeatherBlendSeconds;
    }
    // Gathered in each frame and spent on the next step, so the frames between steps do not slow
    // the blend.
    pendingSeconds += GameClock::GetClampedUnscaledDelta();
    if (!IsSceneryStep()) return;
    // Also when the weather is settled, since the player may have switched the image effects.
    ApplyWeatherLevel(Math::MoveTowards(shownLevel, targetLevel, blendSpeed * std::exchange(pendingSeconds, 0.0f)));
}

}  // namespace undercut
