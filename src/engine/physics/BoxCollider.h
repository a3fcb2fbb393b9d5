// An oriented box collider.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vector3 size = Vector3::one()) : boxSize(size) {}

    // Full edge lengths in the object's local space, before scale.
    Vector3 size() const { return boxSize; }
    void SetSize(Vector3 size);

private:
    Vector3 boxSize;
};

}  // namespace engine
