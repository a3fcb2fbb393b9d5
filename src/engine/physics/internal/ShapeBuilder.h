// Module-internal: turns a collider's parameters and its object's scale into a Bullet shape.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/math/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;  // null when the collider has nothing to collide with
    std::unique_ptr<btStridingMeshInterface> mesh;
    // The shape's centre in the object's local space, scaled.
    Vector3 center;
    float volume = 0;
};

class ShapeBuilder {
public:
    // Scale is baked into the shape (Bullet's own scaling would rebuild mesh trees anyway);
    // convexOnly turns a concave mesh into its hull for bodies that move.
    static BuiltShape Build(const Collider& collider, Vector3 scale, bool convexOnly);
    static bool IsConcaveMesh(const Collider& collider);
};

}  // namespace engine::detail
