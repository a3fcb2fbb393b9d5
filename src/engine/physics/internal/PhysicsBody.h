// Module-internal: one Bullet collision object and the colliders it stands for.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

enum class BodyRole {
    // Scenery with no Rigidbody above it: never moves by itself, sleeps in Bullet.
    Static,
    // Colliders carried by a Rigidbody's object or an ancestor's but not part of its shape
    // (triggers, colliders of child objects): placed from their transform every step.
    Follower,
    // The Rigidbody's own body, dynamic or kinematic.
    Rigid,
};

// An object's colliders are grouped into at most a few bodies: solid shapes in one compound,
// trigger shapes in another (Bullet's trigger flag is per body), and each concave mesh alone.
// Pointers to components stay valid because the world destroys a body before any of its
// components leaves the registry.
struct PhysicsBody {
    BodyRole role = BodyRole::Static;
    GameObject* object = nullptr;
    Rigidbody* rigidbody = nullptr;  // the owner, for the Rigid role
    ObjectId group;                  // the Rigidbody this body moves with, if any
    bool trigger = false;
    bool kinematic = false;
    // In the order of the compound's children, so a child index names its collider.
    std::vector<Collider*> colliders;

    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    std::vector<std::unique_ptr<btStridingMeshInterface>> meshes;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> collisionObject;

    // Body origin relative to the object origin, in the object's rotated (not scaled) frame: the
    // centre of mass for a rigid body, zero otherwise.
    Vector3 centerOfMass;
    Vector3 builtScale;
    int depth = 0;
    // The object pose last pushed into or read out of Bullet, to notice game code moving it.
    Vector3 lastPosition;
    Quaternion lastRotation;
    // The transform's change count when the pose was last checked against Bullet's; unchanged,
    // the check would read the same values and find the same.
    uint64_t checkedChanges = UINT64_MAX;
    btVector3 preStepVelocity{0, 0, 0};

    btRigidBody* rigid() const { return btRigidBody::upcast(collisionObject.get()); }
    bool IsDynamic() const { return role == BodyRole::Rigid && !kinematic; }
    Collider* ColliderAt(int childIndex) const {
        if (colliders.size() == 1 || childIndex < 0 || childIndex >= static_cast<int>(colliders.size())) {
            return colliders.empty() ? nullptr : colliders.front();
        }
        return colliders[childIndex];
    }
    static PhysicsBody* Of(const btCollisionObject* object) {
        return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
    }
};

}  // namespace engine::detail
