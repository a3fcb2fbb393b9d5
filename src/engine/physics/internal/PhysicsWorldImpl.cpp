// Module-internal: the Bullet world, the registries of components and the bodies built for them.
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ShapeBuilder.h"

namespace engine::detail {
namespace {

// Bullet asks this when two boxes first overlap and keeps the answer with the pair. A change to a
// layer, a group or an ignore bit therefore has no effect on pairs already judged until
// RefreshPairs takes the body out and back.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorldImpl& world) : world(world) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const PhysicsBody* a = PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const PhysicsBody* b = PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        // An object without a PhysicsBody behind it is let through, which is why the user pointer
        // has to be set before an object joins the world.
        return a == nullptr || b == nullptr || world.ShouldCollide(*a, *b);
    }

private:
    const PhysicsWorldImpl& world;
};

// Drag is a rate per second; Bullet's damping is the fraction of speed lost per second.
float DragToDamping(float drag) {
    // Solves 1 - damping = e^-drag. Drag 1 gives damping 0.632, which leaves 37 % of the speed
    // after a second; drag 0 or less gives no damping.
    return std::clamp(1.0f - std::exp(-std::max(drag, 0.0f)), 0.0f, 1.0f);
}

// The margin is relative to b for components above 1 and absolute below: against 2 it is 0.0002,
// against 0.5 it is 0.0001.
bool ScaleDiffers(Vector3 a, Vector3 b) {
    const auto differs = [](float x, float y) {
        return std::fabs(x - y) > 1e-4f * std::max(1.0f, std::fabs(y));
    };
    return differs(a.x, b.x) || differs(a.y, b.y) || differs(a.z, b.z);
}

// Reading a world pose back through the parent chain rounds a little, so "moved" needs a margin.
bool PoseMoved(Vector3 position, Quaternion rotation, const PhysicsBody& body) {
    // Moved means more than 0.00001 units or a turn of more than about 0.16 degrees. The dot
    // product is taken without its sign because q and -q are the same rotation.
    return (position - body.lastPosition).sqrMagnitude() > 1e-10f ||
           std::fabs(Quaternion::Dot(rotation, body.lastRotation)) < 1.0f - 1e-6f;
}

// Bullet places a body by its own origin, so the offset is turned with the object and added. An
// unrotated object at (5, 0, 0) with centre (0, 1, 0) gives a body at (5, 1, 0). WriteBack does
// the reverse, and the two must stay in step.
btTransform BodyPose(Vector3 position, Quaternion rotation, const PhysicsBody& body) {
    return MakeTransform(position + rotation * body.centerOfMass, rotation);
}

// A root object has depth 0. RefreshDynamicOrder sorts by this to put parents before children.
int DepthOf(const GameObject& object) {
    int depth = 0;
    for (const Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
        ++depth;
    }
    return depth;
}

// Guards the index into layerIgnores and the shift by a layer number; a layer outside 0 to 31 is
// simply not subject to the ignore table.
bool LayerInRange(int layer) {
    return layer >= 0 && layer < 32;
}

}  // namespace

// Expects a body that is already in the world, because addRigidBody hands out world gravity by
// itself. It overwrites whatever was set before, so it can be repeated on a live body.
void ApplyRigidSettings(PhysicsBody& body, const Rigidbody& rigidbody, btDiscreteDynamicsWorld& world) {
    btRigidBody* rigid = body.rigid();
    rigid->setDamping(DragToDamping(rigidbody.drag()), DragToDamping(rigidbody.angularDrag()));
    if (rigidbody.useGravity()) {
        rigid->setFlags(rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(world.getGravity());
    } else {
        // The flag keeps Bullet from giving the body gravity again when it is re-added or when the
        // world's gravity changes; the zero vector removes what it already has.
        rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(btVector3(0, 0, 0));
    }
    // Zero for both turns sweeping off, which is what kinematic, shapeless and Discrete bodies
    // get.
    float threshold = 0;
    float sweep = 0;
    if (!body.kinematic && !body.colliders.empty() &&
        rigidbody.collisionDetectionMode() != CollisionDetectionMode::Discrete) {
        btVector3 low, high;
        btTransform identity;
        identity.setIdentity();
        body.shape->getAabb(identity, low, high);
        const btVector3 half = (high - low) * 0.5f;
        // Bullet sweeps only when a step moves the body further than the threshold.
        threshold = std::min({half.x(), half.y(), half.z()});
        // The swept sphere is kept smaller than the thinnest half extent so that it stays inside
        // the shape: half extents of 0.5, 1 and 2 give a threshold of 0.5 and a radius of 0.4.
        sweep = threshold * 0.8f;
    }
    rigid->setCcdMotionThreshold(threshold);
    rigid->setCcdSweptSphereRadius(sweep);
    // A sleeping body would not react to new gravity or drag. Kinematic bodies keep their
    // DISABLE_DEACTIVATION state through this call.
    rigid->activate(true);
}

// The Bullet world holds plain pointers to the dispatcher, broadphase, solver, configuration and
// filter, so all of them must outlive it. The filter gets a reference to this half-built object,
// which is fine as it only stores it.
PhysicsWorldImpl::PhysicsWorldImpl()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter(std::make_unique<PairFilter>(*this)),
      dynamicsWorld(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                              solver.get(), configuration.get())),
      sceneQuery(std::make_unique<SceneQuery>(*dynamicsWorld, *broadphase)) {
    dynamicsWorld->setGravity(btVector3(0, -9.81f, 0));
    dynamicsWorld->getPairCache()->setOverlapFilterCallback(filter.get());
    // Static scenery is re-boxed only when it moves (SyncBody does it); awake bodies every step.
    dynamicsWorld->setForceUpdateAllAabbs(false);
}

// Constraints go before the bodies they refer to, and both while the Bullet world still exists to
// be told. DestroyBodies writes to the Rigidbody components, so those still registered must be
// alive here.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    for (JointRecord& record : joints) {
        DestroyConstraint(record);
    }
    for (auto& entry : entries) {
        DestroyBodies(*entry);
    }
}

// Decides for one pair, in this order: parts of the same object or Rigidbody never meet, then the
// layer table, then the trigger rule, then whether either side can be pushed. The answer must not
// depend on which body comes first, since Bullet gives them in either order.
bool PhysicsWorldImpl::ShouldCollide(const PhysicsBody& a, const PhysicsBody& b) const {
    if (a.object == b.object || (!a.group.IsNull() && a.group == b.group)) {
        return false;
    }
    const int layerA = a.object->layer();
    const int layerB = b.object->layer();
    // Reads bit layerB of row layerA, for layers 8 and 9 bit 9 of row 8. Only one row is read, so
    // the table has to hold an ignored pair in both directions.
    if (LayerInRange(layerA) && LayerInRange(layerB) && ((layerIgnores[layerA] >> layerB) & 1u) != 0) {
        return false;
    }
    // As in the editor's physics: a trigger reports only when one side carries a Rigidbody, and
    // two bodies that physics does not move have nothing to resolve.
    if (a.trigger || b.trigger) {
        return !a.group.IsNull() || !b.group.IsNull();
    }
    // A kinematic platform against static scenery ends here with false; a dynamic crate against
    // either gives true.
    return a.IsDynamic() || b.IsDynamic();
}

PhysicsWorldImpl::Entry* PhysicsWorldImpl::FindEntry(const GameObject& object) const {
    auto it = entryIndex.find(&object);
    return it == entryIndex.end() ? nullptr : it->second;
}

// Entries are held by pointer so their addresses stay put while the list grows; entryIndex and
// dirtyEntries both keep raw pointers to them.
PhysicsWorldImpl::Entry& PhysicsWorldImpl::EntryFor(GameObject& object) {
    if (Entry* found = FindEntry(object)) {
        return *found;
    }
    auto entry = std::make_unique<Entry>();
    entry->object = &object;
    Entry& raw = *entry;
    entries.push_back(std::move(entry));
    entryIndex[&object] = &raw;
    return raw;
}

// The flag mirrors membership of dirtyEntries, so an entry is queued once however often it is
// marked before the next Flush.
void PhysicsWorldImpl::MarkDirty(Entry& entry) {
    if (!entry.dirty) {
        entry.dirty = true;
        dirtyEntries.push_back(&entry);
    }
}

// Used when a Rigidbody comes or goes, because Rebuild derives the group of each collider below
// from its nearest Rigidbody upwards. Objects without an entry are passed over, but their children
// are still visited.
void PhysicsWorldImpl::MarkSubtreeDirty(GameObject& object) {
    if (Entry* entry = FindEntry(object)) {
        MarkDirty(*entry);
    }
    for (Transform* child : object.transform().GetChildren()) {
        MarkSubtreeDirty(child->gameObject());
    }
}

void PhysicsWorldImpl::RefreshPairs(PhysicsBody& body) {
    // Taking a body out and back drops its pairs, and the filter judges them afresh; the body,
    // its velocity and its joints stay as they are.
    if (btRigidBody* rigid = body.rigid()) {
        dynamicsWorld->removeRigidBody(rigid);
        dynamicsWorld->addRigidBody(rigid, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        if (body.rigidbody != nullptr) {
            // Puts the component's own settings back after the re-add and wakes the body, so that
            // it reacts to its new set of pairs.
            ApplyRigidSettings(body, *body.rigidbody, *dynamicsWorld);
        }
    } else {
        // Static and Follower bodies are plain collision objects, for which rigid() returns null.
        dynamicsWorld->removeCollisionObject(body.collisionObject.get());
        dynamicsWorld->addCollisionObject(body.collisionObject.get(), btBroadphaseProxy::AllFilter,
                                          btBroadphaseProxy::AllFilter);
    }
}

void PhysicsWorldImpl::RefreshPairs(GameObject& object) {
    if (Entry* entry = FindEntry(object)) {
        for (auto& body : entry->bodies) {
            RefreshPairs(*body);
        }
    }
}

// For rules that reach across objects, such as a layer pair being switched, where no single object
// can be named. The cost grows with the number of bodies in the world.
void PhysicsWorldImpl::RefreshAllPairs() {
    for (auto& entry : entries) {
        for (auto& body : entry->bodies) {
            RefreshPairs(*body);
        }
    }
}

// Marks this object only. Bodies below it refer to the Rigidbody by id, which a rebuild does not
// change, so they can stay.
void PhysicsWorldImpl::MarkChanged(GameObject& object) {
    if (Entry* entry = FindEntry(object)) {
        MarkDirty(*entry);
    }
}

void PhysicsWorldImpl::AddCollider(Collider& collider) {
    Entry& entry = EntryFor(collider.gameObject());
    // Adding a collider twice keeps one registration but still asks for a rebuild.
    if (std::find(entry.colliders.begin(), entry.colliders.end(), &collider) == entry.colliders.end()) {
        entry.colliders.push_back(&collider);
    }
    MarkDirty(entry);
}

void PhysicsWorldImpl::RemoveCollider(Collider& collider) {
    Entry* entry = FindEntry(collider.gameObject());
    if (entry == nullptr) {
        return;
    }
    contacts.Forget(collider.id());
    // The bodies go at once: the component may be freed right after this call.
    DestroyBodies(*entry);
    // The object's other colliders lost their bodies too, as they may share a compound; the mark
    // below brings them back at the next Flush.
    std::erase(entry->colliders, &collider);
    MarkDirty(*entry);
}

void PhysicsWorldImpl::AddRigidbody(Rigidbody& body) {
    Entry& entry = EntryFor(body.gameObject());
    // Registering the same Rigidbody again is allowed and just rebuilds it.
    if (entry.rigidbody != nullptr && entry.rigidbody != &body) {
        Log::Warning("\"" + body.gameObject().name() + "\" has two Rigidbodies; the second is ignored");
        return;
    }
    entry.rigidbody = &body;
    DestroyBodies(entry);
    // Colliders below now ride on this body.
    MarkSubtreeDirty(body.gameObject());
}

void PhysicsWorldImpl::RemoveRigidbody(Rigidbody& body) {
    Entry* entry = FindEntry(body.gameObject());
    // A second Rigidbody that AddRigidbody turned away also arrives here and must not take down
    // the first one's body.
    if (entry == nullptr || entry->rigidbody != &body) {
        return;
    }
    // Done at once because the bodies point at the component. The velocity is parked on it, so
    // enabling it again resumes the motion.
    DestroyBodies(*entry);
    entry->rigidbody = nullptr;
    MarkSubtreeDirty(body.gameObject());
}

// Only registers the joint. The constraint needs both bodies, which may not exist yet, so
// CreateJoints makes it during a later Flush.
void PhysicsWorldImpl::AddJoint(Joint& joint) {
    JointRecord record;
    record.joint = &joint;
    joints.push_back(std::move(record));
    jointsPending = true;
}

void PhysicsWorldImpl::RemoveJoint(Joint& joint) {
    auto it =
        std::find_if(joints.begin(), joints.end(), [&](const JointRecord& r) { return r.joint == &joint; });
    if (it != joints.end()) {
        DestroyConstraint(*it);
        joints.erase(it);
    }
}

// Drops the Bullet constraint but keeps the record, and raises jointsPending so that CreateJoints
// tries again once the bodies are back. The frames captured on the joint survive, so the new
// constraint has the same rest pose.
void PhysicsWorldImpl::DestroyConstraint(JointRecord& record) {
    if (record.constraint) {
        dynamicsWorld->removeConstraint(record.constraint.get());
        record.constraint.reset();
        jointsPending = true;
    }
    record.self = nullptr;
    record.connected = nullptr;
}

// Joints attached to a body go first, then its motion is saved on the Rigidbody, then Bullet lets
// go of it, and only then is the memory freed. Any other order leaves Bullet or a joint record
// with a dangling pointer.
void PhysicsWorldImpl::DestroyBodies(Entry& entry) {
    for (auto& body : entry.bodies) {
        if (body->role == BodyRole::Rigid) {
            for (JointRecord& record : joints) {
                if (record.self == body.get() || record.connected == body.get()) {
                    DestroyConstraint(record);
                }
            }
            btRigidBody* rigid = body->rigid();
            // Kept on the component so a rebuilt body carries on moving; a kinematic body's
            // velocity is the one Bullet derived from its motion, so a released ragdoll keeps the
            // swing of its animation.
            body->rigidbody->storedVelocity = FromBullet(rigid->getLinearVelocity());
            body->rigidbody->storedAngularVelocity = FromBullet(rigid->getAngularVelocity());
            // Bullet clears these totals at the end of each step, so they hold just what was added
            // since; without this a force given in the same frame as a rebuild would be lost.
            body->rigidbody->pendingForce = FromBullet(rigid->getTotalForce());
            body->rigidbody->pendingTorque = FromBullet(rigid->getTotalTorque());
            body->rigidbody->body = nullptr;
            dynamicsWorld->removeRigidBody(rigid);
        } else {
            dynamicsWorld->removeCollisionObject(body->collisionObject.get());
        }
    }
    entry.bodies.clear();
    // dynamicBodies may still point at the freed bodies, so it must go through RefreshDynamicOrder
    // before its next use.
    dynamicOrderStale = true;
}

// Brings the Bullet world in line with the registered components: bodies first, then empty
// entries, then joints. It returns at once when nothing is waiting, so it is cheap to call before
// each step.
void PhysicsWorldImpl::Flush() {
    if (dirtyEntries.empty() && !jointsPending) {
        return;
    }
    std::vector<Entry*> batch;
    // Works on its own copy of the list, so an entry marked during the rebuilds is queued for the
    // next Flush instead of changing the list being walked.
    batch.swap(dirtyEntries);
    for (Entry* entry : batch) {
        entry->dirty = false;
        Rebuild(*entry);
    }
    for (auto it = entries.begin(); it != entries.end();) {
        Entry& entry = **it;
        // A dirty entry is still pointed to by dirtyEntries and has to stay until that list has
        // been worked through.
        if (entry.colliders.empty() && entry.rigidbody == nullptr && !entry.dirty) {
            entryIndex.erase(entry.object);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
    CreateJoints();
}

// Sorts the object's colliders into bodies. A Rigidbody with a box, a sphere and a trigger gives
// two: a Rigid compound of box and sphere, and a Follower for the trigger that shares its group.
void PhysicsWorldImpl::Rebuild(Entry& entry) {
    DestroyBodies(entry);
    // Returns before entry.object is touched, as an emptied entry may have outlasted its object.
    if (entry.colliders.empty() && entry.rigidbody == nullptr) {
        return;
    }
    GameObject& object = *entry.object;
    ObjectId group;
    if (entry.rigidbody != nullptr) {
        group = entry.rigidbody->id();
    } else {
        // The nearest Rigidbody above wins, so colliders under nested bodies ride with the inner
        // one.
        for (Transform* t = object.transform().parent(); t != nullptr; t = t->parent()) {
            Entry* above = FindEntry(t->gameObject());
            if (above != nullptr && above->rigidbody != nullptr) {
                group = above->rigidbody->id();
                break;
            }
        }
    }
    std::vector<Collider*> solids, triggers, concave;
    for (Collider* collider : entry.colliders) {
        // Only a Rigidbody on this same object rules out a concave shape; one further up leaves
        // the mesh as a Follower that is merely carried along.
        if (entry.rigidbody == nullptr && ShapeBuilder::IsConcaveMesh(*collider)) {
            concave.push_back(collider);
        } else {
            (collider->isTrigger() ? triggers : solids).push_back(collider);
        }
    }
    const BodyRole carried = group.IsNull() ? BodyRole::Static : BodyRole::Follower;
    if (entry.rigidbody != nullptr) {
        // Made even when there are no solid colliders, so that a bare Rigidbody can still move and
        // be jointed.
        AddBody(entry, BodyRole::Rigid, group, false, solids);
    } else if (!solids.empty()) {
        AddBody(entry, carried, group, false, solids);
    }
    if (!triggers.empty()) {
        AddBody(entry, carried, group, true, triggers);
    }
    for (Collider* mesh : concave) {
        AddBody(entry, carried, group, mesh->isTrigger(), {mesh});
    }
}

// Builds the shapes, chooses the body's origin, then makes the Bullet object for the role. The
// entry owns the result; null comes back when a body other than Rigid ends up with no shape at
// all.
PhysicsBody* PhysicsWorldImpl::AddBody(Entry& entry, BodyRole role, ObjectId group, bool trigger,
                                       const std::vector<Collider*>& colliders) {
    auto body = std::make_unique<PhysicsBody>();
    body->role = role;
    body->object = entry.object;
    body->rigidbody = role == BodyRole::Rigid ? entry.rigidbody : nullptr;
    body->group = group;
    body->trigger = trigger;
    const Transform& transform = entry.object->transform();
    body->builtScale = transform.lossyScale();
    body->depth = DepthOf(*entry.object);

    std::vector<BuiltShape> built;
    for (Collider* collider : colliders) {
        BuiltShape shape = ShapeBuilder::Build(*collider, body->builtScale, role == BodyRole::Rigid);
        if (shape.shape) {
            // Recorded only when a shape was made, which keeps position i in colliders equal to
            // child i of the compound, as ColliderAt relies on.
            body->colliders.push_back(collider);
            built.push_back(std::move(shape));
        }
    }
    if (built.empty() && role != BodyRole::Rigid) {
        return nullptr;
    }
    // This applies to every role, so a lone static or carried shape that sits off centre also has
    // a non-zero centerOfMass, and BodyPose allows for it.
    if (built.size() == 1) {
        // A lone shape goes in as itself, its centre becoming the body's origin: Bullet sweeps
        // fast bodies only when their shape is convex, and rays skip a compound's tree.
        body->centerOfMass = built[0].center;
        body->shape = std::move(built[0].shape);
        if (built[0].mesh) {
            body->meshes.push_back(std::move(built[0].mesh));
        }
    } else if (built.empty()) {
        // A Rigidbody with no solid collider still falls; it just touches nothing.
        body->shape = std::make_unique<btEmptyShape>();
    } else {
        if (role == BodyRole::Rigid) {
            float volume = 0;
            Vector3 weighted;
            for (const BuiltShape& shape : built) {
                volume += shape.volume;
                weighted += shape.center * shape.volume;
            }
            // Volumes 1 at (0, 0, 0) and 3 at (0, 2, 0) give (0, 6, 0) / 4 = (0, 1.5, 0). The
            // children then sit at -1.5 and +0.5 on y. With no volume the object's origin is used.
            body->centerOfMass = volume > 0 ? weighted / volume : Vector3::zero();
        }
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(built.size()));
        for (BuiltShape& shape : built) {
            btTransform local;
            local.setIdentity();
            local.setOrigin(ToBullet(shape.center - body->centerOfMass));
            compound->addChildShape(local, shape.shape.get());
            // The compound keeps only raw pointers to its children, so the body owns them for as
            // long as the compound lives.
            body->childShapes.push_back(std::move(shape.shape));
            if (shape.mesh) {
                body->meshes.push_back(std::move(shape.mesh));
            }
        }
        body->shape = std::move(compound);
    }
    // Starting from the current pose keeps the next SyncBody from taking the new body for one that
    // was moved.
    body->lastPosition = transform.position();
    body->lastRotation = transform.rotation();
    PhysicsBody& raw = *body;
    entry.bodies.push_back(std::move(body));

    if (role == BodyRole::Rigid) {
        Rigidbody& rigidbody = *entry.rigidbody;
        CreateRigid(raw, rigidbody, rigidbody.storedVelocity, rigidbody.storedAngularVelocity);
        return &raw;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(raw.shape.get());
    object->setWorldTransform(BodyPose(raw.lastPosition, raw.lastRotation, raw));
    // Set before the object is added, since adding it can already call the pair filter.
    object->setUserPointer(&raw);
    int flags = trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    flags |= role == BodyRole::Static ? btCollisionObject::CF_STATIC_OBJECT
                                      : btCollisionObject::CF_KINEMATIC_OBJECT;
    object->setCollisionFlags(flags);
    // Sleeping scenery costs nothing against sleeping bodies; carried shapes must stay awake to
    // report their triggers.
    object->forceActivationState(role == BodyRole::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
    dynamicsWorld->addCollisionObject(object.get(), btBroadphaseProxy::AllFilter,
                                      btBroadphaseProxy::AllFilter);
    raw.collisionObject = std::move(object);
    return &raw;
}

// Makes the Bullet body for a Rigidbody and hands over the motion and forces saved on the
// component. The kinematic flag is settled first because the pair filter reads it as soon as the
// body is added.
void PhysicsWorldImpl::CreateRigid(PhysicsBody& body, Rigidbody& rigidbody, Vector3 velocity,
                                   Vector3 angularVelocity) {
    body.kinematic = rigidbody.isKinematic();
    // Bullet takes mass 0 as immovable, which a kinematic body must be to forces.
    const float mass = body.kinematic ? 0.0f : std::max(rigidbody.mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!body.kinematic) {
        if (!body.colliders.empty()) {
            body.shape->calculateLocalInertia(mass, inertia);
        } else {
            // The empty shape cannot work out an inertia, and zero would make the body deaf to
            // torque. Mass 3 gives 0.012 about each axis.
            inertia = btVector3(1, 1, 1) * (0.004f * mass);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.shape.get(), inertia);
    info.m_startWorldTransform = BodyPose(body.lastPosition, body.lastRotation, body);
    auto rigid = std::make_unique<btRigidBody>(info);
    rigid->setUserPointer(&body);
    if (body.kinematic) {
        // Has to be set before addRigidBody, which treats static and kinematic bodies differently
        // from those it integrates.
        rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid->forceActivationState(DISABLE_DEACTIVATION);
    }
    body.collisionObject = std::move(rigid);
    dynamicsWorld->addRigidBody(body.rigid(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    ApplyRigidSettings(body, rigidbody, *dynamicsWorld);
    btRigidBody* live = body.rigid();
    if (!body.kinematic) {
        live->setLinearVelocity(ToBullet(velocity));
        live->setAngularVelocity(ToBullet(angularVelocity));
        live->applyCentralForce(ToBullet(rigidbody.pendingForce));
        live->applyTorque(ToBullet(rigidbody.pendingTorque));
    }
    // The forces now belong to the Bullet body. For a kinematic one they are dropped, as forces do
    // not act on it.
    rigidbody.pendingForce = Vector3::zero();
    rigidbody.pendingTorque = Vector3::zero();
    rigidbody.body = &body;
    dynamicOrderStale = true;
    jointsPending = true;
}

namespace {

PhysicsBody* RigidBodyOf(const std::vector<std::unique_ptr<PhysicsBody>>& bodies) {
    for (const auto& body : bodies) {
        if (body->role == BodyRole::Rigid) {
            return body.get();
        }
    }
    return nullptr;
}

// Anchors are stored from the object's origin while Bullet measures from the body's. Anchor (0,
// 0.4, 0) with centre (0, 0.1, 0) becomes (0, 0.3, 0).
btTransform JointFrame(Vector3 anchor, Quaternion frame, const PhysicsBody& body) {
    return MakeTransform(anchor - body.centerOfMass, frame);
}

}  // namespace

void PhysicsWorldImpl::CreateJoints() {
    if (!jointsPending) {
        return;
    }
    // Joints that still lack a body are skipped below and not polled; CreateRigid raises the flag
    // again when a new body appears.
    jointsPending = false;
    for (JointRecord& record : joints) {
        if (record.constraint) {
            continue;
        }
        Joint& joint = *record.joint;
        Entry* selfEntry = FindEntry(joint.gameObject());
        Rigidbody* other = joint.connectedBody();
        Entry* otherEntry = other != nullptr ? FindEntry(other->gameObject()) : nullptr;
        PhysicsBody* self = selfEntry ? RigidBodyOf(selfEntry->bodies) : nullptr;
        PhysicsBody* connected = otherEntry ? RigidBodyOf(otherEntry->bodies) : nullptr;
        // Both ends need a live Rigid body, and a joint from a body to itself is left out.
        if (self == nullptr || connected == nullptr || self == connected) {
            continue;
        }
        // Captured once, at the first build. Taking the frames again after a later rebuild would
        // make a half-swung limb's pose its new rest pose and shift its limits.
        if (!joint.framesCaptured) {
            const Transform& pivot = joint.transform();
            // Bullet twists a cone about the frame's x axis and turns a hinge about its z axis.
            const Vector3 base = joint.kind() == Joint::Kind::Hinge ? Vector3::forward() : Vector3::right();
            // Turns the base axis onto joint.axis in the pivot's space, then into the world. A
            // cone with axis up gets a frame whose x points along the pivot's up.
            const Quaternion world = pivot.rotation() * Quaternion::FromToRotation(base, joint.axis);
            const Transform& a = self->object->transform();
            const Transform& b = connected->object->transform();
            // Only rotation and position are undone, not scale, so anchors are in world-sized
            // units like centerOfMass.
            joint.anchorInSelf = Quaternion::Inverse(a.rotation()) * (pivot.position() - a.position());
            joint.frameInSelf = Quaternion::Inverse(a.rotation()) * world;
            joint.anchorInConnected = Quaternion::Inverse(b.rotation()) * (pivot.position() - b.position());
            joint.frameInConnected = Quaternion::Inverse(b.rotation()) * world;
            joint.framesCaptured = true;
        }
        const btTransform frameA = JointFrame(joint.anchorInSelf, joint.frameInSelf, *self);
        const btTransform frameB = JointFrame(joint.anchorInConnected, joint.frameInConnected, *connected);
        if (joint.kind() == Joint::Kind::Hinge) {
            auto hinge =
                std::make_unique<btHingeConstraint>(*self->rigid(), *connected->rigid(), frameA, frameB);
            hinge->setLimit(joint.hingeLowerLimit * Mathf::Deg2Rad, joint.hingeUpperLimit * Mathf::Deg2Rad);
            record.constraint = std::move(hinge);
        } else {
            auto cone =
                std::make_unique<btConeTwistConstraint>(*self->rigid(), *connected->rigid(), frameA, frameB);
            // Both swing directions share one limit, so the cone is round; 30 degrees is passed as
            // about 0.524 radians.
            cone->setLimit(joint.swingLimit * Mathf::Deg2Rad, joint.swingLimit * Mathf::Deg2Rad,
                           joint.twistLimit * Mathf::Deg2Rad);
            record.constraint = std::move(cone);
        }
        // DestroyBodies finds the constraints to remove through these two pointers.
        record.self = self;
        record.connected = connected;
        // The flag stops the two linked bodies from colliding with each other, as neighbouring
        // bones overlap at the joint.
        dynamicsWorld->addConstraint(record.constraint.get(), true);
    }
}

void PhysicsWorldImpl::RefreshDynamicOrder() {
    if (!dynamicOrderStale) {
        return;
    }
    dynamicBodies.clear();
    for (const auto& entry : entries) {
        for (const auto& body : entry->bodies) {
            if (body->IsDynamic()) {
                dynamicBodies.push_back(body.get());
            }
        }
    }
    // Writing a parent's pose moves its children, so parents must be written first. The stable
    // sort keeps bodies of equal depth in registration order.
    std::stable_sort(dynamicBodies.begin(), dynamicBodies.end(),
                     [](const PhysicsBody* a, const PhysicsBody* b) { return a->depth < b->depth; });
    dynamicOrderStale = false;
}

// Carries a transform changed by game code into Bullet. The tests run from cheap to costly: change
// count, scale, then pose.
void PhysicsWorldImpl::SyncBody(PhysicsBody& body, bool refreshBounds) {
    const Transform& transform = body.object->transform();
    if (transform.worldChanges() == body.checkedChanges) {
        return;
    }
    if (ScaleDiffers(transform.lossyScale(), body.builtScale)) {
        // Shapes are built for one scale, so a new scale needs a rebuild. Marking only queues the
        // entry, which keeps the caller's loop over the bodies valid.
        MarkChanged(*body.object);
        return;
    }
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    // Noted even when the pose turns out not to have moved, so that the comparison is not repeated
    // until the transform changes again.
    body.checkedChanges = transform.worldChanges();
    if (!PoseMoved(position, rotation, body)) {
        return;
    }
    body.lastPosition = position;
    body.lastRotation = rotation;
    const btTransform pose = BodyPose(position, rotation, body);
    btCollisionObject& object = *body.collisionObject;
    object.setWorldTransform(pose);
    if (body.IsDynamic()) {
        // Game code placed the body: a teleport, not a motion to integrate.
        object.setInterpolationWorldTransform(pose);
        object.activate(true);
    }
    // Queries find candidates by their broadphase boxes: a body moved without its box would be
    // missed at its new place and at its old one alike.
    if (refreshBounds || body.role == BodyRole::Static) {
        dynamicsWorld->updateSingleAabb(&object);
    }
}

// The first Flush makes sure there are bodies to place; the second rebuilds those that SyncBody
// found at a new scale. Pass true when queries must see the moved bodies without a step in
// between.
void PhysicsWorldImpl::SyncTransforms(bool refreshBounds) {
    Flush();
    for (const auto& entry : entries) {
        for (const auto& body : entry->bodies) {
            SyncBody(*body, refreshBounds);
        }
    }
    Flush();
}

void PhysicsWorldImpl::Step(float seconds) {
    // The step boxes every awake body again before it looks for contacts; only sleeping scenery
    // needs its box moved here.
    SyncTransforms(false);
    RefreshDynamicOrder();
    for (PhysicsBody* body : dynamicBodies) {
        // The solver overwrites velocities during the step, so the speed before an impact can only
        // be taken here.
        body->preStepVelocity = body->rigid()->getLinearVelocity();
    }
    // With zero substeps Bullet advances once by exactly the given time and keeps no remainder of
    // its own; PhysicsWorld::Simulate does that accounting.
    dynamicsWorld->stepSimulation(seconds, 0, seconds);
    WriteBack();
    contacts.AfterStep(*dispatcher);
}

void PhysicsWorldImpl::WriteBack() {
    RefreshDynamicOrder();
    for (PhysicsBody* body : dynamicBodies) {
        btRigidBody* rigid = body->rigid();
        // A sleeping body has not moved, and skipping it leaves its transform's change count
        // alone.
        if (!rigid->isActive()) {
            continue;
        }
        const btTransform& pose = rigid->getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation());
        // Undoes BodyPose: a body at (5, 1, 0) with centre (0, 1, 0) and no rotation puts the
        // object at (5, 0, 0).
        const Vector3 position = FromBullet(pose.getOrigin()) - rotation * body->centerOfMass;
        Transform& transform = body->object->transform();
        transform.SetRotation(rotation);
        transform.SetPosition(position);
        // Read back instead of copied from the values above, because the trip through the parent
        // chain rounds. SyncBody will read the same rounded values and so not mistake this write
        // for a teleport.
        body->lastPosition = transform.position();
        body->lastRotation = transform.rotation();
    }
}

}  // namespace engine::detail
