// What a behaviour learns in OnCollisionEnter: the other collider, the contacts, the impact speed.
#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Valid only during the callback that receives it.
struct Collision {
    // The other side.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
    // Velocity of the other body relative to this one just before they met; its magnitude is the
    // impact speed.
    Vector3 relativeVelocity;

    GameObject& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
