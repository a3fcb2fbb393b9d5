// Particle recipes of the effects: warm sparks and fire, grey dust and smoke, dark blood.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
class Transform;
}

namespace content {

// The look of one burst; AddBurst copies it onto a ParticleSystem.
struct BurstLook {
    int count = 20;
    float lifetime = 0.6f;
    float speed = 4;
    float spread = 30;
    float gravity = 1;
    float drag = 1;
    float startSize = 0.15f;
    float endSize = 0.05f;
    engine::Color startColor = engine::Color::white();
    engine::Color endColor = {1, 1, 1, 0};
    bool additive = false;
};

BurstLook SparkBurst(float scale);
BurstLook FlashBurst(float scale);
BurstLook FireBurst(float scale);
BurstLook SmokeBurst(float scale);
BurstLook DustBurst();
BurstLook BloodBurst();
BurstLook BloodMist();

// A child object named name under parent, its forward axis along direction, bursting on enable.
engine::ParticleSystem* AddBurst(engine::Transform& parent, const std::string& name, const BurstLook& look,
                                 engine::Vector3 direction = engine::Vector3::forward());

}  // namespace content
