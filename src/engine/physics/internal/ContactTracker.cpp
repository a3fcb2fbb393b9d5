// Module-internal: turns Bullet's contact manifolds into enter and exit events, delivered later.
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsBody.h"

namespace engine::detail {
namespace {

// Solid bodies resting on each other hover within Bullet's margin; this counts them as touching.
constexpr float kTouchDistance = 0.005f;
// Further points of a pair are dropped, though the pair still counts as touching.
constexpr size_t kMaxContactsPerPair = 4;

// The same order as Key's operator<: index first, then generation. Putting the smaller id first
// gives a pair one key whichever way round Bullet reports it, so indices 7 and 3 always become 3,
// 7.
bool Before(ObjectId a, ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

Vector3 VelocityOf(const PhysicsBody& body) {
    // The step has already resolved the impact by the time this runs, so a dynamic body's current
    // velocity is the one after the bounce. The value saved before the step is the one it hit
    // with.
    if (body.IsDynamic()) {
        return FromBullet(body.preStepVelocity);
    }
    if (const btRigidBody* rigid = body.rigid()) {
        return FromBullet(rigid->getLinearVelocity());
    }
    // Static and follower bodies are plain collision objects, not rigid bodies, and count as
    // standing still.
    return Vector3::zero();
}

// Null unless the id names a collider that is active and enabled right now, which is what lets
// events refer to colliders by id across a delay.
Collider* Resolve(ObjectId id) {
    auto* collider = dynamic_cast<Collider*>(ResolveObject(id));
    return collider != nullptr && collider->isActiveAndEnabled() ? collider : nullptr;
}

// The behaviours of the collider's object, and of its Rigidbody's object when that is another
// one, taken as ids first: a handler may add or remove behaviours.
std::vector<ObjectId> ReceiversOf(const Collider& collider) {
    std::vector<ObjectId> ids;
    const auto add = [&](const GameObject& object) {
        for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
            ids.push_back(behaviour->id());
        }
    };
    add(collider.gameObject());
    // The body's object is added only when it differs from the collider's, or its behaviours would
    // be called twice.
    if (Rigidbody* body = collider.attachedRigidbody();
        body != nullptr && &body->gameObject() != &collider.gameObject()) {
        add(body->gameObject());
    }
    return ids;
}

template <class Fn>
void Notify(const std::vector<ObjectId>& receivers, Fn&& call) {
    // Each id is resolved just before its call, so a behaviour destroyed or disabled by an earlier
    // handler is skipped.
    for (ObjectId id : receivers) {
        auto* behaviour = dynamic_cast<Behaviour*>(ResolveObject(id));
        if (behaviour != nullptr && behaviour->isActiveAndEnabled()) {
            call(*behaviour);
        }
    }
}

}  // namespace

// Collects the pairs touching after this step and compares them with those of the previous one: a
// pair only in the new set has entered, a trigger pair only in the old set has exited.
void ContactTracker::AfterStep(btDispatcher& dispatcher) {
    std::map<Key, Touch> current;
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsBody* a = PhysicsBody::Of(manifold->getBody0());
        const PhysicsBody* b = PhysicsBody::Of(manifold->getBody1());
        if (a == nullptr || b == nullptr) {
            continue;
        }
        const bool trigger = a->trigger || b->trigger;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            // A positive distance is a gap and a negative one an overlap. A gap of 0.003 counts as
            // touching between solid bodies but not for a trigger.
            if (point.getDistance() > (trigger ? 0.0f : kTouchDistance)) {
                continue;
            }
            // Either body may stand for several colliders, so the pair is worked out for each
            // point, not once for the manifold.
            Collider* colliderA = a->ColliderAt(point.m_index0);
            Collider* colliderB = b->ColliderAt(point.m_index1);
            if (colliderA == nullptr || colliderB == nullptr) {
                continue;
            }
            const bool swap = Before(colliderB->id(), colliderA->id());
            const Key key =
                swap ? Key{colliderB->id(), colliderA->id()} : Key{colliderA->id(), colliderB->id()};
            auto [it, added] = current.try_emplace(key);
            Touch& touch = it->second;
            // Velocities are taken with the pair's first point and stored in key order, so swap
            // decides which body is first.
            if (added) {
                touch.trigger = trigger;
                touch.firstVelocity = VelocityOf(swap ? *b : *a);
                touch.secondVelocity = VelocityOf(swap ? *a : *b);
            }
            if (!trigger && touch.contacts.size() < kMaxContactsPerPair) {
                // Bullet's normal on B points from B towards A.
                const Vector3 normal = FromBullet(point.m_normalWorldOnB);
                const Vector3 middle =
                    FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                // Contacts keep the normal pointing from second to first. Unswapped, first is A
                // and Bullet's normal already does; swapped, first is B and it must be negated.
                touch.contacts.push_back({middle, swap ? -normal : normal, point.getDistance()});
            }
        }
    }
    for (const auto& [key, touch] : current) {
        if (!active.contains(key)) {
            Record(touch.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, key, touch);
        }
    }
    // Only trigger pairs report an exit, and it carries neither contacts nor velocities. Solid
    // pairs that separate just drop out of active.
    Touch parted;
    parted.trigger = true;
    for (const auto& [key, trigger] : active) {
        if (trigger && !current.contains(key)) {
            Record(Kind::TriggerExit, key, parted);
        }
    }
    // Replaced only after both comparisons have read the old set. A pair that goes on touching
    // stays in it and so is not reported again.
    active.clear();
    for (const auto& [key, touch] : current) {
        active.emplace(key, touch.trigger);
    }
}

void ContactTracker::Record(Kind kind, const Key& key, const Touch& touch) {
    // A pair that touches in two substeps of one frame, or bounces off and back, reports once.
    if (recorded.insert({static_cast<int>(kind), key}).second) {
        pending.push_back({kind, key, touch});
    }
}

void ContactTracker::Forget(ObjectId collider) {
    // Both halves of the key are checked, because the collider's id decides which half it sits in.
    std::erase_if(active, [&](const auto& item) {
        return item.first.first == collider || item.first.second == collider;
    });
    std::erase_if(pending, [&](const Event& event) {
        return event.key.first == collider || event.key.second == collider;
    });
}

void ContactTracker::Deliver() {
    std::vector<Event> events;
    // Handlers may remove colliders, which erases from pending through Forget. Looping over a
    // separate list keeps the iteration valid, and resolving ids at each call covers colliders
    // that went away meanwhile.
    events.swap(pending);
    recorded.clear();
    for (const Event& event : events) {
        if (event.kind == Kind::CollisionEnter) {
            DeliverCollision(event);
        } else {
            DeliverTrigger(event);
        }
    }
}

void ContactTracker::DeliverTrigger(const Event& event) {
    const bool enter = event.kind == Kind::TriggerEnter;
    const auto deliver = [&](ObjectId self, ObjectId other) {
        Collider* receiver = Resolve(self);
        // Both colliders must still be active, or this side hears nothing. This holds for exits as
        // well as enters.
        if (receiver == nullptr || Resolve(other) == nullptr) {
            return;
        }
        Notify(ReceiversOf(*receiver), [&](Behaviour& behaviour) {
            // Re-resolved per call: an earlier handler may have disabled the other collider.
            if (Collider* partner = Resolve(other)) {
                enter ? behaviour.OnTriggerEnter(*partner) : behaviour.OnTriggerExit(*partner);
            }
        });
    };
    deliver(event.key.first, event.key.second);
    deliver(event.key.second, event.key.first);
}

// Calls both sides with the event seen from their own view. The touch is stored from first's view,
// so for second the velocities change places and the normals are negated; each receiver gets
// normals pointing towards itself.
void ContactTracker::DeliverCollision(const Event& event) {
    const auto deliver = [&](ObjectId self, ObjectId other, bool flip) {
        Collider* receiver = Resolve(self);
        if (receiver == nullptr || Resolve(other) == nullptr) {
            return;
        }
        Notify(ReceiversOf(*receiver), [&](Behaviour& behaviour) {
            // Looked up again for every behaviour, since the handler before it may have destroyed
            // or disabled either collider.
            Collider* thisCollider = Resolve(self);
            Collider* otherCollider = Resolve(other);
            if (thisCollider == nullptr || otherCollider == nullptr) {
                return;
            }
            Collision collision;
            collision.collider = otherCollider;
            collision.rigidbody = otherCollider->attachedRigidbody();
            const Vector3 selfVelocity = flip ? event.touch.secondVelocity : event.touch.firstVelocity;
            const Vector3 otherVelocity = flip ? event.touch.firstVelocity : event.touch.secondVelocity;
            // If first falls at -5 along y onto a resting second, first is told +5 and second -5.
            collision.relativeVelocity = otherVelocity - selfVelocity;
            for (const Contact& contact : event.touch.contacts) {
                collision.contacts.push_back({contact.point, flip ? -contact.normal : contact.normal,
                                              contact.separation, thisCollider, otherCollider});
            }
            behaviour.OnCollisionEnter(collision);
        });
    };
    deliver(event.key.first, event.key.second, false);
    deliver(event.key.second, event.key.first, true);
}

}  // namespace engine::detail
