// An oriented box collider.
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    if (!(boxSize == size)) {
        boxSize = size;
        ShapeChanged();
    }
}

}  // namespace engine
