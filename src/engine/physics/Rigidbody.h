// A body moved by physics (dynamic) or by its transform (kinematic): mass, velocity, forces.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CollisionDetectionMode.h"
#include "engine/physics/ForceMode.h"

namespace engine {

namespace detail {
struct PhysicsBody;
class PhysicsWorldImpl;
}  // namespace detail

// The body's shape is every collider on its own object; its centre of mass is the volume-weighted
// centre of those shapes. A dynamic body writes its pose back to the transform after every
// physics step; a kinematic one follows the transform and pushes dynamic bodies aside. Forces
// added while the body is kinematic, disabled or inactive are ignored.
class Rigidbody : public Component {
public:
    Rigidbody() = default;

    // Kilograms; values below 0.0001 are raised to it.
    float mass() const { return bodyMass; }
    void SetMass(float mass);
    bool isKinematic() const { return kinematicFlag; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return gravityFlag; }
    void SetUseGravity(bool use);
    // Linear drag per second: a body with drag 1 keeps about 37 % of its speed after a second.
    float drag() const { return linearDrag; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDragValue; }
    void SetAngularDrag(float drag);
    CollisionDetectionMode collisionDetectionMode() const { return detectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    // Metres per second, world space.
    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about the world axes.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 worldCenterOfMass() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: pushes the centre of mass and turns the body about it.
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // A push away from explosionPosition that falls off linearly from explosionForce at the
    // centre to nothing at explosionRadius (a radius of 0 or less means no falloff). The distance
    // is measured to the centre of mass; bodies beyond the radius get nothing. upwardsModifier
    // moves the apparent centre that far below the explosion, so bodies are thrown upwards as
    // well as outwards.
    void AddExplosionForce(float explosionForce, Vector3 explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsWorldImpl;

    // The live body, once the world has built it; creation is deferred to the next step or query.
    detail::PhysicsBody* LiveBody() const;
    void ApplyImpulse(Vector3 linear, Vector3 angular);
    // Pushes drag, gravity and sweep settings into a live body without rebuilding it.
    void ApplySettings();

    float bodyMass = 1;
    bool kinematicFlag = false;
    bool gravityFlag = true;
    float linearDrag = 0;
    float angularDragValue = 0.05f;
    CollisionDetectionMode detectionMode = CollisionDetectionMode::Continuous;
    // Kept while no body exists, handed to the body when it is built.
    Vector3 storedVelocity;
    Vector3 storedAngularVelocity;
    // Forces added since the last step, carried over when the body is rebuilt before it.
    Vector3 pendingForce;
    Vector3 pendingTorque;
    detail::PhysicsBody* body = nullptr;
};

}  // namespace engine
