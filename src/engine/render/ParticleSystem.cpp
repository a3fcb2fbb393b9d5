// Bursts of short-lived camera-facing quads: blood, sparks, dust, explosions.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Launches particles in a cone around the object's forward axis, then ages and moves them in world
// space until their lifetimes end. Emit adds to the live list and Simulate advances and prunes it.
// OnEnable only marks a burst as pending; the next Simulate starts it.
constexpr float kGravity = 9.81f;

// A direction within halfAngle degrees of axis, uniform over the cap of the unit sphere.
Vector3 DirectionInCone(Vector3 axis, float halfAngle) {
    const float cosMax = std::cos(Mathf::Clamp(halfAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // Equal steps of cosine cover equal areas of a sphere, hence the even spread. A half angle of
    // 60 draws from 0.5 to 1.
    const float cosTheta = Random::Range(cosMax, 1.0f);
    const float sinTheta = std::sqrt(Mathf::Max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = Random::Range(0.0f, 2.0f * Mathf::PI);
    // The helper must not be parallel to the axis, or the cross product would vanish.
    const Vector3 side = Mathf::Abs(axis.y) < 0.99f ? Vector3::up() : Vector3::right();
    const Vector3 u = Vector3::Cross(side, axis).normalized();
    const Vector3 v = Vector3::Cross(axis, u);
    return axis * cosTheta + u * (sinTheta * std::cos(phi)) + v * (sinTheta * std::sin(phi));
}

float Varied(float base, float variation) {
    // Base 10 with variation 0.2 gives 8 to 12. The clamp keeps the factor from going negative.
    const float spread = Mathf::Clamp01(variation);
    return base * Random::Range(1.0f - spread, 1.0f + spread);
}

}  // namespace

void ParticleSystem::Emit(int count) {
    // A full system drops the excess: with 90 of 100 alive, a request for 25 adds 10.
    const int room = Mathf::Max(0, maxParticles - particleCount());
    count = Mathf::Min(count, room);
    if (count <= 0) {
        return;
    }
    const Vector3 origin = transform().position();
    Vector3 axis = transform().forward().normalized();
    if (axis.sqrMagnitude() == 0) {
        axis = Vector3::forward();
    }
    live.reserve(live.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Particle particle;
        particle.position = origin;
        particle.velocity = DirectionInCone(axis, spreadAngle) * Varied(startSpeed, speedVariation);
        particle.lifetime = Mathf::Max(0.01f, Varied(lifetime, lifetimeVariation));
        live.push_back(particle);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    // Handled before the time check, so a pending burst starts even when no time passes. The flag
    // is cleared first so that it plays once.
    if (burstPending) {
        burstPending = false;
        Play();
    }
    if (deltaTime <= 0 || live.empty()) {
        return;
    }
    const Vector3 gravity = Vector3::down() * (kGravity * gravityModifier);
    // drag is the speed kept per second; per frame that is drag^dt, so the slowing does not depend
    // on the frame rate.
    const float keep = drag >= 1 ? 1.0f : std::pow(Mathf::Clamp01(drag), deltaTime);
    for (Particle& particle : live) {
        particle.age += deltaTime;
        // Velocity changes before position, so this step already moves at the new speed.
        particle.velocity = (particle.velocity + gravity * deltaTime) * keep;
        particle.position += particle.velocity * deltaTime;
    }
    std::erase_if(live, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::OnEnable() {
    Context::Current().System<Renderer>().Register(this);
    burstPending = playOnAwake;
}

void ParticleSystem::OnDisable() {
    if (Renderer* renderer = Context::Current().FindSystem<Renderer>()) {
        renderer->Unregister(this);
    }
}

}  // namespace engine
