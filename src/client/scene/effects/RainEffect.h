#pragma once

#include "engine/scene/Behaviour.h"

namespace undercut {

class ParticleSystem;

/// Rain as strong as the session's, falling just in front of the camera whose object it is under.
class RainEffect : public Behaviour {
public:
    /// From 0 to 1; the faintest drizzle is not shown.
    void ApplyIntensity(float intensity);

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<ParticleSystem> drops;
    float lastIntensity = 0;
};

}  // namespace undercut
