/*
 * Creates one particle system under its own object and sets it anew each frame from the session's
 * rain, or from 0 when there is no game or no weather.
 */
#include "client/scene/effects/RainEffect.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "model/game/Game.h"
#include "model/race/session/RaceSession.h"
#include "model/race/weather/SessionWeather.h"

namespace undercut {

void RainEffect::Awake() {
    drops = &GameObject::Create("Drops", &GetGameObject()).AddComponent<ParticleSystem>();
    drops->GetTransform().localPosition = {-6, 26, 100};
    drops->boxSize = {190, 110, 90};
    drops->velocity = {22, -105, 0};
    drops->velocitySpread = 4;
    drops->lifetime = 0.5f;
    drops->size = 0.17f;
    drops->startColour = {0.86f, 0.91f, 1, 0.55f};
}

void RainEffect::Update() {
    const bool hasWeather = Game::HasGame() && RaceSession::Current().weather;
    ApplyIntensity(hasWeather ? RaceSession::Current().weather->GetRainIntensity() : 0);
}

void RainEffect::ApplyIntensity(float intensity) {
    constexpr float kSuddenChange = 0.1f;
    // An intensity of 0.5 gives a rate of 1750. The test for 0 is needed because the blend alone
    // would still leave 500.
    drops->emissionRate = intensity > 0 ? Math::Lerp(500, 3000, intensity) : 0;
    drops->simulationSpeed = Math::Lerp(0.7f, 1.2f, intensity);
    drops->velocityScale = Math::Lerp(0.02f, 0.05f, intensity);
    // After a jump, as from 0 to 0.6, the drops are run through a whole lifetime at once, so the
    // new strength doesn't have to fall in from the top.
    if (std::abs(intensity - lastIntensity) > kSuddenChange) drops->Simulate(drops->lifetime);
    lastIntensity = intensity;
}

}  // namespace undercut
