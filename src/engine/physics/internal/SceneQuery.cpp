// Module-internal: ray and sphere queries over the broadphase trees, primitives answered exactly.
#include "engine/physics/internal/SceneQuery.h"

#include "engine/physics/internal/PrimitiveQueries.h"

namespace engine::detail {
namespace {

// Runs ray and sphere queries by walking the broadphase's trees and handing the leaves whose boxes
// pass to a visitor. The visitor reaches the collision object through the leaf's proxy, lets the
// callback filter it, then picks a route by shape: a primitive is measured directly, a compound of
// primitives child by child, anything else by Bullet. One callback serves the whole walk, so a ray
// hit found in the first tree already limits what counts in the second.
btCollisionObject& ObjectOf(const btDbvtNode* leaf) {
    return *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(leaf->data)->m_clientObject);
}

// A compound is answered exactly only when every child is: a result must not depend on which
// of two methods measured which child.
const btCompoundShape* PrimitiveCompound(const btCollisionShape& shape) {
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        return nullptr;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // An empty compound passes and then yields no hits. One unsupported child, such as a nested
    // compound, sends the whole object to Bullet.
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (!IsPrimitiveShape(*compound.getChildShape(i))) {
            return nullptr;
        }
    }
    return &compound;
}

class RayVisitor final : public btDbvt::ICollide {
public:
    RayVisitor(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback)
        : from(from), to(to), callback(callback) {
        // Bullet's single-object test takes poses rather than points. A ray has no orientation, so
        // both stay unrotated; setIdentity must come first because it also clears the origin.
        fromPose.setIdentity();
        fromPose.setOrigin(from);
        toPose.setIdentity();
        toPose.setOrigin(to);
    }

    // The checks and their order are those of Bullet's own per-candidate ray callback.
    void Process(const btDbvtNode* leaf) override {
        // No later hit can be nearer than fraction 0, so the remaining leaves are passed over
        // cheaply.
        if (callback.m_closestHitFraction == btScalar(0)) {
            return;
        }
        btCollisionObject& object = ObjectOf(leaf);
        if (!callback.needsCollision(object.getBroadphaseHandle())) {
            return;
        }
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (IsPrimitiveShape(shape)) {
            Report(object, shape, pose, nullptr);
        } else if (const btCompoundShape* compound = PrimitiveCompound(shape)) {
            // Children are tested in index order, not by distance. With a closest-hit callback,
            // hits at 0.6 and then 0.4 are both reported and the second wins; in the reverse order
            // the 0.6 is dropped.
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                // Names the child the way Bullet's compound ray test does.
                btCollisionWorld::LocalShapeInfo child{-1, i};
                // The child's transform is relative to the compound, so the object's pose goes on
                // the left. The child record lives on the stack and is valid only during the
                // callback.
                Report(object, *compound->getChildShape(i), pose * compound->getChildTransform(i), &child);
            }
        } else {
            btCollisionWorld::rayTestSingle(fromPose, toPose, &object, &shape, pose, callback);
        }
    }

private:
    void Report(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
                btCollisionWorld::LocalShapeInfo* child) {
        btScalar fraction = 0;
        btVector3 normal;
        // As in Bullet's convex ray test, only a hit nearer than the nearest so far is reported.
        if (SegmentEntersPrimitive(shape, pose, from, to, fraction, normal) &&
            fraction < callback.m_closestHitFraction) {
            btCollisionWorld::LocalRayResult result(&object, child, normal, fraction);
            // True says the normal is already in world space; false would make the callback rotate
            // it by the object's pose again.
            callback.addSingleResult(result, true);
        }
    }

    const btVector3 from;
    const btVector3 to;
    btTransform fromPose;
    btTransform toPose;
    btCollisionWorld::RayResultCallback& callback;
};

class SphereVisitor final : public btDbvt::ICollide {
public:
    // The cast is unchecked, so the probe must carry a btSphereShape. Centre and radius are read
    // once here, so the probe must not move or change shape during the walk.
    SphereVisitor(btCollisionWorld& world, btCollisionObject& probe,
                  btCollisionWorld::ContactResultCallback& callback)
        : world(world),
          probe(probe),
          center(probe.getWorldTransform().getOrigin()),
          radius(static_cast<const btSphereShape*>(probe.getCollisionShape())->getRadius()),
          callback(callback) {}

    // The checks and their order are those of Bullet's own per-candidate contact callback.
    void Process(const btDbvtNode* leaf) override {
        btCollisionObject& object = ObjectOf(leaf);
        // The probe may itself be in the trees and would otherwise touch itself.
        if (&object == &probe || !callback.needsCollision(object.getBroadphaseHandle())) {
            return;
        }
        const btCollisionShape& shape = *object.getCollisionShape();
        const btTransform& pose = object.getWorldTransform();
        if (IsPrimitiveShape(shape)) {
            if (SphereTouchesPrimitive(shape, pose, center, radius)) {
                Touch(object, shape, pose, -1);
            }
        } else if (const btCompoundShape* compound = PrimitiveCompound(shape)) {
            for (int i = 0; i < compound->getNumChildShapes(); ++i) {
                const btTransform childPose = pose * compound->getChildTransform(i);
                if (SphereTouchesPrimitive(*compound->getChildShape(i), childPose, center, radius)) {
                    // Each touching child is reported on its own, so one object can reach the
                    // callback several times.
                    Touch(object, *compound->getChildShape(i), childPose, i);
                }
            }
        } else {
            world.contactPairTest(&probe, &object, callback);
        }
    }

private:
    void Touch(const btCollisionObject& object, const btCollisionShape& shape, const btTransform& pose,
               int childIndex) {
        // The wrappers refer to the shapes and poses instead of owning them, so a callback must
        // not keep pointers to them.
        const btCollisionObjectWrapper probeSide(nullptr, probe.getCollisionShape(), &probe,
                                                 probe.getWorldTransform(), -1, -1);
        const btCollisionObjectWrapper otherSide(nullptr, &shape, &object, pose, -1, childIndex);
        // The normal is a fixed up vector, whatever side was touched: the result tells which
        // object and child were met, not how to push them apart.
        btManifoldPoint point(center, center, btVector3(0, 1, 0), 0);
        callback.addSingleResult(point, &probeSide, -1, -1, &otherSide, -1, childIndex);
    }

    btCollisionWorld& world;
    btCollisionObject& probe;
    const btVector3 center;
    const btScalar radius;
    btCollisionWorld::ContactResultCallback& callback;
};

}  // namespace

// Only references are kept, so both must outlive this object. The broadphase must be the one
// holding the world's objects, as candidates come from it alone.
SceneQuery::SceneQuery(btCollisionWorld& world, btDbvtBroadphase& broadphase)
    : world(world), broadphase(broadphase) {}

void SceneQuery::RayTest(const btVector3& from, const btVector3& to,
                         btCollisionWorld::RayResultCallback& callback) {
    // The same ray set-up as Bullet's, so both pass the tree's boxes by the same rule.
    btVector3 direction = to - from;
    direction.normalize();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        // The box test multiplies by the inverse direction; a large finite number stands in for
        // division by zero on an axis the ray does not move along.
        inverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
        signs[i] = inverse[i] < btScalar(0);
    }
    // A unit direction dotted with the segment gives its length: for (3, 0, 4) the direction is
    // (0.6, 0, 0.8) and the result 1.8 + 3.2 = 5. It stays fixed during the walk, so boxes behind
    // the nearest hit are still visited and the visitor discards their hits.
    const btScalar lambdaMax = direction.dot(to - from);
    const btVector3 noExpansion(0, 0, 0);
    RayVisitor visitor(from, to, callback);
    for (const btDbvt& tree : broadphase.m_sets) {
        tree.rayTestInternal(tree.m_root, from, to, inverse, signs, lambdaMax, noExpansion, noExpansion,
                             rayStack, visitor);
    }
}

void SceneQuery::SphereTest(btCollisionObject& probe, btCollisionWorld::ContactResultCallback& callback) {
    btVector3 low, high;
    // The probe's world box only selects candidates; a sphere near a box corner can pass here and
    // still fail the exact test.
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), low, high);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(low, high);
    SphereVisitor visitor(world, probe, callback);
    for (const btDbvt& tree : broadphase.m_sets) {
        tree.collideTVNoStackAlloc(tree.m_root, bounds, overlapStack, visitor);
    }
}

}  // namespace engine::detail
