// Module-internal: the Bullet world, the registries of components and the bodies built for them.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/SceneQuery.h"

namespace engine {
class Collider;
class Component;
class GameObject;
class Joint;
class Rigidbody;
}  // namespace engine

namespace engine::detail {

// Damping, gravity and the continuous-collision sweep of a live rigid body, from its component.
void ApplyRigidSettings(PhysicsBody& body, const Rigidbody& rigidbody, btDiscreteDynamicsWorld& world);

class PhysicsWorldImpl {
public:
    PhysicsWorldImpl();
    ~PhysicsWorldImpl();

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddRigidbody(Rigidbody& body);
    void RemoveRigidbody(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void MarkChanged(GameObject& object);
    // Layers changed: Bullet judged the existing pairs under the old ones.
    void RefreshPairs(GameObject& object);
    void RefreshAllPairs();

    // Builds whatever registration or change has left pending. Cheap when nothing is.
    void Flush();
    // Moves static and kinematic bodies to their transforms, and teleports dynamic bodies whose
    // transform game code has moved. Their broadphase boxes move with them unless refreshBounds is
    // off (the step re-boxes awake bodies itself); sleeping scenery's boxes always do.
    void SyncTransforms(bool refreshBounds = true);
    void Step(float seconds);
    void DeliverEvents() { contacts.Deliver(); }

    btDiscreteDynamicsWorld& world() { return *dynamicsWorld; }
    SceneQuery& queries() { return *sceneQuery; }
    bool ShouldCollide(const PhysicsBody& a, const PhysicsBody& b) const;

    std::array<uint32_t, 32> layerIgnores{};
    bool autoSync = false;
    // Sends scene queries through Bullet's own rayTest and contactTest instead of SceneQuery: the
    // reference that benchmarks and tests hold the fast path against.
    bool bulletQueries = false;
    double accumulator = 0;

private:
    struct Entry {
        GameObject* object = nullptr;
        std::vector<Collider*> colliders;
        Rigidbody* rigidbody = nullptr;
        std::vector<std::unique_ptr<PhysicsBody>> bodies;
        bool dirty = false;
    };
    struct JointRecord {
        Joint* joint = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
        PhysicsBody* self = nullptr;
        PhysicsBody* connected = nullptr;
    };

    Entry& EntryFor(GameObject& object);
    Entry* FindEntry(const GameObject& object) const;
    void MarkDirty(Entry& entry);
    void MarkSubtreeDirty(GameObject& object);
    void DestroyBodies(Entry& entry);
    void Rebuild(Entry& entry);
    PhysicsBody* AddBody(Entry& entry, BodyRole role, ObjectId group, bool trigger,
                         const std::vector<Collider*>& colliders);
    void CreateRigid(PhysicsBody& body, Rigidbody& rigidbody, Vector3 velocity, Vector3 angularVelocity);
    void CreateJoints();
    void DestroyConstraint(JointRecord& record);
    void RefreshDynamicOrder();
    void SyncBody(PhysicsBody& body, bool refreshBounds);
    void RefreshPairs(PhysicsBody& body);
    void WriteBack();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamicsWorld;
    std::unique_ptr<SceneQuery> sceneQuery;

    // Registration order, so that Bullet sees bodies in the same order on every run.
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<const GameObject*, Entry*> entryIndex;
    std::vector<Entry*> dirtyEntries;
    std::vector<JointRecord> joints;
    bool jointsPending = false;
    std::vector<PhysicsBody*> dynamicBodies;  // parents before children
    bool dynamicOrderStale = true;
    ContactTracker contacts;
};

}  // namespace engine::detail
