#pragma once

#include "base/RandomUtil.h"
#include "engine/render/MeshRenderer.h"

namespace undercut {

/// Small glowing flakes or streaks that appear in a box and drift at a steady speed, in their object's space.
/// They face along z, so the object should face the way the camera does.
class ParticleSystem : public MeshRenderer {
public:
    /// Starts afresh and runs for a while, so that the air is already full.
    void Simulate(float seconds);
    int GetParticleCount() const { return static_cast<int>(particles.size()); }

    float emissionRate = 0;  // Per second.
    float lifetime = 1;      // Seconds.
    float simulationSpeed = 1;
    Vector3 boxSize = Vector3::One;
    Vector3 velocity;
    float velocitySpread = 0;  // Added at random along each axis.
    float size = 1;
    float velocityScale = 0;  // Seconds of travel that a streak spans; 0 for tumbling flakes.
    Color startColour = Color::White;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vector3 position, velocity;
        float age = 0;
        float tumble = 0;  // Radians a second.
    };

    void Advance(float seconds);
    Vector3 RandomOffset();
    Mesh BuildMesh() const;

    std::vector<Particle> particles;
    float dueParticles = 0;
    static inline std::uint32_t nextSeed = 1;
    RandomSource random{nextSeed++};  // Its own, so that what is on show never changes a game's luck.
};

}  // namespace undercut
