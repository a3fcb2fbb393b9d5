// A sphere collider.
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (sphereRadius != radius) {
        sphereRadius = radius;
        ShapeChanged();
    }
}

}  // namespace engine
