// A body moved by physics or by its transform.
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Reports a change that needs the Bullet body rebuilt. Without a current context or a physics
// world there is no body to rebuild, so nothing happens and the component just keeps its new
// value.
void NotifyChanged(Component& component) {
    if (!Context::HasCurrent()) {
        return;
    }
    if (auto* world = Context::Current().FindSystem<PhysicsWorld>()) {
        world->Changed(component);
    }
}

}  // namespace

void Rigidbody::OnEnable() {
    // Only registers the component. The Bullet body is built at a later flush, so until then body
    // stays null and velocities live in the stored fields.
    Context::Current().System<PhysicsWorld>().Add(*this);
}

void Rigidbody::OnDisable() {
    if (auto* world = Context::Current().FindSystem<PhysicsWorld>()) {
        world->Remove(*this);
    }
}

detail::PhysicsBody* Rigidbody::LiveBody() const {
    // Always flushed: a body that is about to be rebuilt (kinematic switched off a moment ago)
    // must take forces as what it is becoming.
    if (Context::HasCurrent()) {
        if (auto* world = Context::Current().FindSystem<PhysicsWorld>()) {
            world->impl().Flush();
        }
    }
    // Read after the flush, which may have built, replaced or removed the body. A pointer fetched
    // before it could dangle.
    return body;
}

// Nothing is lost when there is no body yet: CreateRigid reads the same settings from the
// component when it builds one. The world is needed because the gravity value comes from it.
void Rigidbody::ApplySettings() {
    if (body != nullptr && Context::HasCurrent()) {
        if (auto* world = Context::Current().FindSystem<PhysicsWorld>()) {
            detail::ApplyRigidSettings(*body, *this, world->impl().world());
        }
    }
}

void Rigidbody::SetMass(float mass) {
    bodyMass = std::max(mass, 1e-4f);
    // No flush is needed here, since a pending rebuild takes bodyMass from the component anyway. A
    // kinematic body keeps mass 0 in Bullet and picks up the new value once it is rebuilt as
    // dynamic.
    if (detail::PhysicsBody* live = body; live != nullptr && !live->kinematic) {
        btRigidBody* rigid = live->rigid();
        btVector3 inertia(0, 0, 0);
        if (!live->colliders.empty()) {
            live->shape->calculateLocalInertia(bodyMass, inertia);
        } else {
            // With no solid collider there is no shape to derive inertia from, so a fixed share of
            // the mass is used, 0.04 about each axis for 10 kg. CreateRigid uses the same factor;
            // keep the two equal or a rebuild would change how the body turns.
            inertia = btVector3(1, 1, 1) * (0.004f * bodyMass);
        }
        rigid->setMassProps(bodyMass, inertia);
        // Bullet caches the world-space inertia separately, and setMassProps changes only the
        // local one.
        rigid->updateInertiaTensor();
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematicFlag != kinematic) {
        kinematicFlag = kinematic;
        // Bullet fixes a body's kind when it joins the world; the body is rebuilt around the same
        // velocity.
        NotifyChanged(*this);
    }
}

void Rigidbody::SetUseGravity(bool use) {
    // An unchanged value is skipped because ApplySettings also wakes the body.
    if (gravityFlag != use) {
        gravityFlag = use;
        ApplySettings();
    }
}

void Rigidbody::SetDrag(float drag) {
    linearDrag = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDragValue = std::max(drag, 0.0f);
    ApplySettings();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    if (detectionMode != mode) {
        detectionMode = mode;
        ApplySettings();
    }
}

Vector3 Rigidbody::velocity() const {
    if (body != nullptr) {
        return detail::FromBullet(body->rigid()->getLinearVelocity());
    }
    return storedVelocity;
}

void Rigidbody::SetVelocity(Vector3 value) {
    // Stored before LiveBody() is called, because the flush in there may build the body and start
    // it from this field. If the flush replaces an older body instead, that body's velocity
    // overwrites the field, so the value is also set on the live body below.
    storedVelocity = value;
    if (detail::PhysicsBody* live = LiveBody(); live != nullptr && !live->kinematic) {
        live->rigid()->setLinearVelocity(detail::ToBullet(value));
        // Bullet does not move a sleeping body, so without waking it the new velocity would have
        // no effect.
        live->rigid()->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (body != nullptr) {
        return detail::FromBullet(body->rigid()->getAngularVelocity());
    }
    return storedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    // Stored first and then set on the live body, for the same reasons as in SetVelocity.
    storedAngularVelocity = value;
    if (detail::PhysicsBody* live = LiveBody(); live != nullptr && !live->kinematic) {
        live->rigid()->setAngularVelocity(detail::ToBullet(value));
        live->rigid()->activate(true);
    }
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (detail::PhysicsBody* live = LiveBody()) {
        return detail::FromBullet(live->rigid()->getCenterOfMassPosition());
    }
    return transform().position();
}

// Changes velocity at once instead of over the next step. Does nothing without a dynamic body.
void Rigidbody::ApplyImpulse(Vector3 linear, Vector3 angular) {
    detail::PhysicsBody* live = LiveBody();
    if (live == nullptr || live->kinematic) {
        return;
    }
    btRigidBody* rigid = live->rigid();
    rigid->applyCentralImpulse(detail::ToBullet(linear));
    rigid->applyTorqueImpulse(detail::ToBullet(angular));
    rigid->activate(true);
}

// Reduces the four modes to a force or an impulse. For a value of 10 on a 2 kg body and a step of
// 0.02 s, the speed gained is 0.1 with Force, 0.2 with Acceleration, 5 with Impulse and 10 with
// VelocityChange.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    detail::PhysicsBody* live = LiveBody();
    if (live == nullptr || live->kinematic) {
        return;
    }
    btRigidBody* rigid = live->rigid();
    switch (mode) {
        case ForceMode::Force:
            // Bullet clears applied forces after every step, so this acts for exactly one step.
            rigid->applyCentralForce(detail::ToBullet(force));
            rigid->activate(true);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division by it, so heavy and light bodies
            // speed up alike.
            rigid->applyCentralForce(detail::ToBullet(force * bodyMass));
            rigid->activate(true);
            break;
        case ForceMode::Impulse:
            ApplyImpulse(force, Vector3::zero());
            break;
        case ForceMode::VelocityChange:
            ApplyImpulse(force * bodyMass, Vector3::zero());
            break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    detail::PhysicsBody* live = LiveBody();
    if (live == nullptr || live->kinematic) {
        return;
    }
    btRigidBody* rigid = live->rigid();
    const btVector3 value = detail::ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            rigid->applyTorque(value);
            break;
        case ForceMode::Acceleration:
            // A torque giving this angular acceleration: the inertia tensor times it.
            rigid->applyTorque(rigid->getInvInertiaTensorWorld().inverse() * value);
            break;
        case ForceMode::Impulse:
            rigid->applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            // Same conversion as for Acceleration, but as an impulse: the inertia tensor times the
            // wanted change in angular velocity.
            rigid->applyTorqueImpulse(rigid->getInvInertiaTensorWorld().inverse() * value);
            break;
    }
    rigid->activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    detail::PhysicsBody* live = LiveBody();
    if (live == nullptr || live->kinematic) {
        return;
    }
    const Vector3 arm = position - detail::FromBullet(live->rigid()->getCenterOfMassPosition());
    AddForce(force, mode);
    // The same conversion of mode as the force; the torque comes from the arm about the centre.
    const bool massFree = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    // A force of (0, 10, 0) with an arm of (1, 0, 0) gives a torque of (0, 0, 10), a turn about z.
    // A force through the centre of mass has a zero arm and gives none. The mass-free modes scale
    // the torque by mass too, so it matches the force that AddForce applied.
    const Vector3 torque = Vector3::Cross(arm, massFree ? force * bodyMass : force);
    btRigidBody* rigid = live->rigid();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        rigid->applyTorque(detail::ToBullet(torque));
    } else {
        rigid->applyTorqueImpulse(detail::ToBullet(torque));
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    detail::PhysicsBody* live = LiveBody();
    if (live == nullptr || live->kinematic) {
        return;
    }
    const Vector3 center = detail::FromBullet(live->rigid()->getCenterOfMassPosition());
    const float distance = Vector3::Distance(center, explosionPosition);
    float scale = 1;
    if (explosionRadius > 0) {
        if (distance >= explosionRadius) {
            return;
        }
        // With force 100, radius 10 and distance 4 the scale is 0.6 and the push is 60.
        scale = 1 - distance / explosionRadius;
    }
    // Only the direction uses the lowered centre; the falloff above uses the real distance. A body
    // 3 m to the side at the same height, with a modifier of 2, is pushed along (3, 2, 0)
    // normalized.
    Vector3 direction = (center - (explosionPosition - Vector3::up() * upwardsModifier)).normalized();
    // A body centred exactly on the apparent centre has no outward direction, so it is thrown
    // straight up.
    if (direction == Vector3::zero()) {
        direction = Vector3::up();
    }
    AddForce(direction * (explosionForce * scale), mode);
}

bool Rigidbody::IsSleeping() const {
    detail::PhysicsBody* live = LiveBody();
    // False for a kinematic body and when no body exists, so false does not prove that the body is
    // being simulated.
    return live != nullptr && !live->kinematic && !live->rigid()->isActive();
}

void Rigidbody::WakeUp() {
    if (detail::PhysicsBody* live = LiveBody()) {
        live->rigid()->activate(true);
    }
}

}  // namespace engine
