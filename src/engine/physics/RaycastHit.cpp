// One hit of a ray cast.
#include "engine/physics/RaycastHit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}

Transform& RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) {
        return body->transform();
    }
    // Needs a filled-in hit: a default RaycastHit has a null collider, for which rigidbody()
    // returns null and leaves no transform to fall back on.
    return collider->transform();
}

}  // namespace engine
