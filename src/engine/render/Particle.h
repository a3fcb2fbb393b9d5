// One live particle of a ParticleSystem, in world space.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    // 0 when emitted, 1 when it dies.
    float life() const { return lifetime > 0 ? age / lifetime : 1; }
};

}  // namespace engine
