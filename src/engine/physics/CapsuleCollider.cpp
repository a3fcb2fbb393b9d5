// A capsule collider.
#include "engine/physics/CapsuleCollider.h"

namespace engine {

// Each setter stores a changed value before calling ShapeChanged, so the new shape is already in
// place by then; setting the current value again does nothing.
void CapsuleCollider::SetRadius(float radius) {
    if (capsuleRadius != radius) {
        capsuleRadius = radius;
        ShapeChanged();
    }
}

void CapsuleCollider::SetHeight(float height) {
    if (capsuleHeight != height) {
        capsuleHeight = height;
        ShapeChanged();
    }
}

void CapsuleCollider::SetDirection(Direction direction) {
    if (axis != direction) {
        axis = direction;
        ShapeChanged();
    }
}

}  // namespace engine
