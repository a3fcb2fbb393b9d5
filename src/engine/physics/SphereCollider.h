// A sphere collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f) : sphereRadius(radius) {}

    // Before scale; the largest axis of the object's scale applies.
    float radius() const { return sphereRadius; }
    void SetRadius(float radius);

private:
    float sphereRadius;
};

}  // namespace engine
