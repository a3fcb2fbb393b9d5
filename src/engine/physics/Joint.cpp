// Links this object's Rigidbody to another one.
#include "engine/physics/Joint.h"

#include "engine/core/Context.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void Joint::OnEnable() {
    Context::Current().System<PhysicsWorld>().Add(*this);
}

void Joint::OnDisable() {
    if (auto* world = Context::Current().FindSystem<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

}  // namespace engine
