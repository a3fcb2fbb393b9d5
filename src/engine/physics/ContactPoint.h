// One point where two colliders touch, as reported with a collision.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vector3 point;
    // Points from the other collider towards this one (up, for a ball landing on the ground).
    Vector3 normal;
    // Negative while the two overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
