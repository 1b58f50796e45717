/*
 * Moves particles in steps and rebuilds the whole mesh from them. LateUpdate advances by the
 * scaled frame time, while Simulate clears the list and runs fixed steps before building once.
 * Both rely on Advance, which ages and removes particles before it emits new ones.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "base/Time.h"
#include "engine/render/MeshBuilder.h"

namespace undercut {

void ParticleSystem::Awake() {
    surface = Surface::Translucent;
}

void ParticleSystem::Simulate(float seconds) {
    particles.clear();
    // Whatever was emitted more than a lifetime ago is gone again.
    const int frames = Math::CeilToInt(std::min(seconds, lifetime) / Time::FrameSeconds);
    for (int i = 0; i < frames; ++i) Advance(Time::FrameSeconds);
    SetMesh(BuildMesh());
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::DeltaTime() * simulationSpeed;
    // The step that removes the last particle still sets an empty mesh, so later frames can be
    // skipped.
    if (seconds <= 0 || (particles.empty() && emissionRate <= 0)) return;
    Advance(seconds);
    SetMesh(BuildMesh());
}

Vector3 ParticleSystem::RandomOffset() {
    Vector3 offset;
    for (int axis = 0; axis < 3; ++axis) offset[axis] = RandomUtil::Value(random) - 0.5f;
    return offset;
}

void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : particles) {
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [this](const Particle& particle) { return particle.age >= lifetime; });
    // The fraction carries over between steps: at 50 a second, a step of 0.03 s adds 1.5, so one
    // particle appears and 0.5 stays due.
    for (dueParticles += emissionRate * seconds; dueParticles >= 1; --dueParticles) {
        particles.push_back({Vector3::Scale(RandomOffset(), boxSize), velocity + RandomOffset() * (2 * velocitySpread),
                             0, RandomUtil::RangeFloat(random, 2, 7)});
    }
}

Mesh ParticleSystem::BuildMesh() const {
    Mesh result;
    const MeshBuilder builder = MeshBuilder(result).Glowing();
    for (const Particle& particle : particles) {
        constexpr float kFadeShare = 0.15f;  // Of the lifetime, at either end.
        // With a lifetime of 2 s each fade lasts 0.3 s, so at an age of 0.15 s the alpha is
        // halved.
        const float fade = Math::Clamp01(std::min(particle.age, lifetime - particle.age) / (lifetime * kFadeShare));
        const Color colour = startColour.WithAlpha(startColour.a * fade);
        const Vector3 at = particle.position;
        if (velocityScale > 0) {
            const Vector3 across = Vector3::Right * (size / 2);
            builder.Triangle(at - across, at - particle.velocity * velocityScale, at + across, colour);
        } else {
            const float angle = particle.tumble * (particle.age + 1);
            const Vector3 along = Vector3(std::cos(angle / 3), std::sin(angle / 3), 0) * (size / 2);
            // Narrowing by the cosine makes a flat flake seem to turn edge-on; a negative cosine
            // reverses its corners, which a translucent surface shows all the same.
            const Vector3 across = Vector3(-along.y, along.x, 0) * (0.6f * std::cos(angle));
            builder.Quad(at - along - across, at - along + across, at + along + across, at + along - across, colour);
        }
    }
    return result;
}

}  // namespace undercut
