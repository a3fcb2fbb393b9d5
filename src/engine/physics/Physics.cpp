// Scene queries and world settings.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/PhysicsBody.h"
#include "engine/physics/internal/PhysicsWorldImpl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {
namespace {

using detail::FromBullet;
using detail::PhysicsBody;
using detail::ToBullet;

// Answers ray and sphere queries on the current context's world and holds its gravity and layer
// rules. A query first calls QueryWorld to bring the world up to date, then passes a collector
// either to Bullet or to the module's own query code, depending on bulletQueries. The collectors
// filter by layer and trigger and map Bullet objects back to colliders. Ray hits stay fractions of
// the ray until MakeHit scales them, so the length set by CastRay has to travel with them. Ties
// and overlap results are ordered by object id, which keeps answers independent of the order in
// which Bullet visits objects.
detail::PhysicsWorldImpl& QueryWorld() {
    detail::PhysicsWorldImpl& world = Context::Current().System<PhysicsWorld>().impl();
    // Bullet objects are built lazily, so pending ones must be built here or a collider added this
    // frame would be missed.
    world.Flush();
    if (world.autoSync) {
        world.SyncTransforms();
    }
    return world;
}

bool LayerMatches(int layer, int layerMask) {
    // Shifting a 32-bit value by a negative amount or by 32 and more is undefined, so a layer
    // outside 0 to 31 has no bit and passes only with the full mask. Within range, mask 256 admits
    // layer 8 (256 >> 8 is 1) and refuses layer 9.
    if (layer < 0 || layer >= 32) {
        return layerMask == Physics::kAllLayers;
    }
    return (static_cast<uint32_t>(layerMask) >> layer & 1u) != 0;
}

// Both collectors call this from needsCollision, so refused bodies are dropped before the costlier
// shape test. The trigger flag and layer are read from the body and its object, not from a single
// child shape.
bool Admits(const PhysicsBody* body, int layerMask, QueryTriggerInteraction triggers) {
    return body != nullptr && !(body->trigger && triggers == QueryTriggerInteraction::Ignore) &&
           LayerMatches(body->object->layer(), layerMask);
}

// Compares ids instead of addresses, so the order does not hang on where objects were allocated.
// The generation decides only between equal indices.
bool ColliderBefore(const Collider* a, const Collider* b) {
    const ObjectId x = a->id(), y = b->id();
    return x.index != y.index ? x.index < y.index : x.generation < y.generation;
}

struct Candidate {
    Collider* collider;
    // Position along the ray: 0 at the origin, 1 at the far end.
    float fraction;
    btVector3 normal;
};

// Equal fractions fall back to the id order, so two colliders hit at the same spot give the same
// winner whichever is reported first.
bool Nearer(const Candidate& a, const Candidate& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : ColliderBefore(a.collider, b.collider);
}

class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(bool all, int layerMask, QueryTriggerInteraction triggers)
        : all(all), layerMask(layerMask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admits(PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                      layerMask, triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const PhysicsBody* body = PhysicsBody::Of(result.m_collisionObject);
        // A shape around the ray's start is not in its way (the camera inside the player's own
        // trigger). Bullet's convex ray test already passes it by; a hit at the very start is
        // dropped in case another shape kind reports one.
        if (body == nullptr || result.m_hitFraction <= 0) {
            // Handing back the current closest fraction leaves the ray's reach as it was, so the
            // skipped hit hides nothing behind it.
            return m_closestHitFraction;
        }
        // Hits on plain convex shapes carry no shape info, hence the -1 for no index.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = body->ColliderAt(child);
        if (collider == nullptr) {
            return m_closestHitFraction;
        }
        // A local normal needs only the object's rotation; applying the full transform would add
        // its position to a direction.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const Candidate candidate{collider, result.m_hitFraction, normal.normalized()};
        // When all hits are wanted, m_closestHitFraction is left alone, since lowering it would
        // cut off the colliders further along.
        if (all) {
            hits.push_back(candidate);
        } else {
            // Only the nearest is wanted, so a shot keeps no list (and allocates nothing).
            if (!nearest || Nearer(candidate, *nearest)) {
                nearest = candidate;
            }
            // Shortens the ray to this hit: after one at 0.4, Bullet can pass over whatever lies
            // beyond 0.4.
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
        }
        return m_closestHitFraction;
    }

    std::vector<Candidate> hits;       // every hit, when all are wanted
    std::optional<Candidate> nearest;  // otherwise

private:
    bool all;
    int layerMask;
    QueryTriggerInteraction triggers;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject& probe, int layerMask, QueryTriggerInteraction triggers)
        : probe(probe), layerMask(layerMask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Admits(PhysicsBody::Of(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                      layerMask, triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points that are close but still apart. A distance of exactly 0
        // counts as touching.
        if (point.getDistance() > 0) {
            return 0;
        }
        // The probe can arrive as either object of the pair, so its address decides which wrapper
        // and which index belong to the other side.
        const bool firstIsProbe = wrap0->getCollisionObject() == &probe;
        const PhysicsBody* body = PhysicsBody::Of((firstIsProbe ? wrap1 : wrap0)->getCollisionObject());
        if (body == nullptr) {
            return 0;
        }
        Collider* collider = body->ColliderAt(firstIsProbe ? index1 : index0);
        // One collider can yield several contact points, so it is added only if not yet listed.
        if (collider != nullptr && std::find(found.begin(), found.end(), collider) == found.end()) {
            found.push_back(collider);
        }
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& probe;
    int layerMask;
    QueryTriggerInteraction triggers;
};

// The ray's length goes to length, its hits to the collector.
void CastRay(Vector3 origin, Vector3 direction, float maxDistance, RayCollector& collector, float& length) {
    const Vector3 unit = direction.normalized();
    // The cap turns an infinite distance into a finite end point. A NaN distance passes through
    // min unchanged and is caught by the negated test below, as are zero and negative lengths; the
    // collector then stays empty and callers report no hit.
    length = std::min(maxDistance, Physics::kMaxRayDistance);
    if (unit == Vector3::zero() || !(length > 0)) {
        return;
    }
    detail::PhysicsWorldImpl& world = QueryWorld();
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * length);
    // Rays leaving a concave mesh from inside should not meet its far wall.
    collector.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    if (world.bulletQueries) {
        world.world().rayTest(from, to, collector);
    } else {
        world.queries().RayTest(from, to, collector);
    }
}

RaycastHit MakeHit(const Candidate& candidate, Vector3 origin, Vector3 direction, float length) {
    RaycastHit hit;
    // With a ray of length 40, a fraction of 0.25 gives a distance of 10. The direction is
    // normalised again below because callers may pass one of any length.
    hit.distance = candidate.fraction * length;
    hit.point = origin + direction.normalized() * hit.distance;
    hit.normal = FromBullet(candidate.normal);
    hit.collider = candidate.collider;
    return hit;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
    float length = 0;
    RayCollector collector(false, layerMask, triggers);
    CastRay(origin, direction, maxDistance, collector, length);
    if (!collector.nearest) {
        return std::nullopt;
    }
    return MakeHit(*collector.nearest, origin, direction, length);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    float length = 0;
    RayCollector collector(true, layerMask, triggers);
    CastRay(origin, direction, maxDistance, collector, length);
    std::vector<Candidate>& hits = collector.hits;
    // Sorting has to come before the duplicate check, which keeps the first entry per collider.
    // Hits A 0.5, B 0.3, A 0.2 become A 0.2, B 0.3, A 0.5, and the last is dropped.
    std::sort(hits.begin(), hits.end(), Nearer);
    std::vector<RaycastHit> result;
    result.reserve(hits.size());
    for (const Candidate& candidate : hits) {
        // A mesh can be crossed several times; each collider counts once, at its nearest hit.
        const bool seen = std::any_of(result.begin(), result.end(), [&](const RaycastHit& hit) {
            return hit.collider == candidate.collider;
        });
        if (!seen) {
            result.push_back(MakeHit(candidate, origin, direction, length));
        }
    }
    return result;
}

std::optional<RaycastHit> Physics::Linecast(Vector3 from, Vector3 to, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // The unnormalised difference serves as direction and the distance as limit. Equal end points
    // give a zero direction, which CastRay turns into no hit.
    return Raycast(from, to - from, Vector3::Distance(from, to), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!(radius > 0)) {
        return {};
    }
    detail::PhysicsWorldImpl& world = QueryWorld();
    btSphereShape sphere(radius);
    // The probe lives on the stack and is not added to the world. It points at the sphere, which
    // must outlive it.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    OverlapCollector collector(probe, layerMask, triggers);
    if (world.bulletQueries) {
        world.world().contactTest(&probe, collector);
    } else {
        world.queries().SphereTest(probe, collector);
    }
    std::sort(collector.found.begin(), collector.found.end(), ColliderBefore);
    // A member is not moved out implicitly on return, so without std::move the list would be
    // copied.
    return std::move(collector.found);
}

Vector3 Physics::gravity() {
    return FromBullet(Context::Current().System<PhysicsWorld>().impl().world().getGravity());
}

void Physics::SetGravity(Vector3 gravity) {
    auto& world = Context::Current().System<PhysicsWorld>().impl().world();
    world.setGravity(ToBullet(gravity));
    // Bodies copy the world's gravity when they join, so those already in it are told as well.
    for (int i = 0; i < world.getNumCollisionObjects(); ++i) {
        if (btRigidBody* body = btRigidBody::upcast(world.getCollisionObjectArray()[i])) {
            // Bodies flagged to disregard world gravity keep their own value.
            if ((body->getFlags() & BT_DISABLE_WORLD_GRAVITY) == 0) {
                body->setGravity(ToBullet(gravity));
                // A sleeping body is not simulated, so it would stay put under the new gravity
                // until something woke it.
                body->activate(true);
            }
        }
    }
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        return;
    }
    detail::PhysicsWorldImpl& world = Context::Current().System<PhysicsWorld>().impl();
    // Both directions are written to keep the table symmetric: for layers 3 and 5, entry 3 gets
    // bit 5 and entry 5 gets bit 3. GetIgnoreLayerCollision relies on this and reads one entry
    // only.
    const auto set = [&](int a, int b) {
        world.layerIgnores[a] =
            ignore ? world.layerIgnores[a] | (1u << b) : world.layerIgnores[a] & ~(1u << b);
    };
    set(layer1, layer2);
    set(layer2, layer1);
    // Pairs that already exist were judged by the old rule, so they are refreshed.
    world.RefreshAllPairs();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        return false;
    }
    return ((Context::Current().System<PhysicsWorld>().impl().layerIgnores[layer1] >> layer2) & 1u) != 0;
}

void Physics::SyncTransforms() {
    Context::Current().System<PhysicsWorld>().impl().SyncTransforms();
}

bool Physics::autoSyncTransforms() {
    return Context::Current().System<PhysicsWorld>().impl().autoSync;
}

// Switching this on moves nothing by itself; the next query syncs through QueryWorld.
void Physics::SetAutoSyncTransforms(bool on) {
    Context::Current().System<PhysicsWorld>().impl().autoSync = on;
}

}  // namespace engine
