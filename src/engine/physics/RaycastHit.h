// One hit of a ray cast: where, facing which way, how far, and which collider.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// The collider pointer is valid for the rest of the frame it was returned in (objects are
// destroyed at the end of a frame); keep a Ref<Collider> to hold on to it longer.
struct RaycastHit {
    Vector3 point;
    // Surface normal at the hit point, pointing back towards the ray's side.
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    // The transform of the hit collider's rigid body if it has one, else the collider's own.
    Transform& transform() const;
};

}  // namespace engine
