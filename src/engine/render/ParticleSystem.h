// Bursts of short-lived camera-facing quads: blood, sparks, dust, explosions.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Particle.h"

namespace engine {

// Particles live in world space from where the emitter stood, so a moving emitter leaves its burst
// behind. Directions, speeds and lifetimes are drawn from the engine's Random, so a seeded run
// replays the same bursts; they age in scaled game time and pause with the game.
class ParticleSystem : public Component {
public:
    // Emitted by Play(), and when playOnAwake is set at the first simulation after each enable: by
    // then the code that made or re-activated the effect has set its fields and moved it into place.
    int burstCount = 20;
    bool playOnAwake = true;
    // Seconds; each particle's own lifetime is drawn within lifetime * (1 -/+ lifetimeVariation).
    float lifetime = 0.6f;
    float lifetimeVariation = 0.3f;
    // Units per second, drawn within startSpeed * (1 -/+ speedVariation).
    float startSpeed = 4;
    float speedVariation = 0.5f;
    // Half-angle in degrees of the cone round the object's forward axis that particles leave in;
    // 180 sends them every way.
    float spreadAngle = 30;
    // Multiplies the world gravity of 9.81 units per second squared, downwards.
    float gravityModifier = 1;
    // Fraction of the speed kept after one second, for puffs that slow down; 1 keeps it all.
    float drag = 1;
    // Quad edge in world units, from birth to death.
    float startSize = 0.15f;
    float endSize = 0.05f;
    // Colour over life, from birth to death; alpha fades the quad.
    Color startColor = Color::white();
    Color endColor = {1, 1, 1, 0};
    // Glowing sparks and fire add light; blood and dust cover what is behind.
    bool additive = false;
    // Bursts beyond this many live particles are cut short.
    int maxParticles = 500;

    void Play() { Emit(burstCount); }
    void Emit(int count);
    void Clear() { live.clear(); }
    // Emits a pending burst, then ages, moves and retires particles; the renderer calls it each
    // frame with scaled game time.
    void Simulate(float deltaTime);

    int particleCount() const { return static_cast<int>(live.size()); }
    bool IsAlive() const { return !live.empty(); }
    const std::vector<Particle>& particles() const { return live; }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool on) { isEnabled = on; }
    bool isActiveAndEnabled() const override { return isEnabled && Component::isActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Particle> live;
    bool burstPending = false;
    bool isEnabled = true;
};

}  // namespace engine
