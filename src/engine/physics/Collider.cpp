// Base of the shapes that take part in physics.
#include "engine/physics/Collider.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Keeps the physics world in step with a collider's settings and lifecycle. The setters act only
// on a real change: the enabled flag goes through Lifecycle::RefreshComponent, while trigger and
// offset edits go through ShapeChanged to PhysicsWorld::Changed. OnEnable registers the collider
// and OnDisable takes it out again.
void Collider::SetEnabled(bool on) {
    if (isEnabled == on) {
        return;
    }
    isEnabled = on;
    Lifecycle::RefreshComponent(*this);
}

bool Collider::isActiveAndEnabled() const {
    return isEnabled && Component::isActiveAndEnabled();
}

void Collider::SetIsTrigger(bool trigger) {
    if (triggerFlag != trigger) {
        triggerFlag = trigger;
        ShapeChanged();
    }
}

void Collider::SetCenter(Vector3 offset) {
    if (!(centerOffset == offset)) {
        centerOffset = offset;
        ShapeChanged();
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
    Context::Current().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (auto* world = Context::Current().FindSystem<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

void Collider::ShapeChanged() {
    // A setter may run with no current context. The new value is already stored by then, so there
    // is just nobody to tell.
    if (!Context::HasCurrent()) {
        return;
    }
    if (auto* world = Context::Current().FindSystem<PhysicsWorld>()) {
        world->Changed(*this);
    }
}

}  // namespace engine
