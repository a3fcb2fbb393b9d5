// Module-internal: ray and sphere queries over the broadphase trees, primitives answered exactly.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::detail {

// Bullet's own world queries allocate per call and run an iterative convex cast or a GJK test
// even for a sphere; a frame's shots spend most of their time there. These walk the same two
// broadphase trees in the same order, ask the callback the same questions and hand it the same
// kind of results, so the callbacks cannot tell the difference. Spheres, boxes and capsules
// (alone or as every child of a compound) are answered exactly; any other shape goes to Bullet's
// single-object test.
class SceneQuery {
public:
    SceneQuery(btCollisionWorld& world, btDbvtBroadphase& broadphase);

    // As btCollisionWorld::rayTest.
    void RayTest(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& callback);
    // As btCollisionWorld::contactTest for a probe whose shape is a btSphereShape. Exact answers
    // reach the callback as one contact point at the probe's centre with a distance of zero.
    void SphereTest(btCollisionObject& probe, btCollisionWorld::ContactResultCallback& callback);

private:
    btCollisionWorld& world;
    btDbvtBroadphase& broadphase;
    // Reused by every query so that a query allocates nothing once the stacks have grown; a query
    // must therefore not start another from inside its callback (ours never do).
    btAlignedObjectArray<const btDbvtNode*> rayStack;
    btNodeStack overlapStack;
};

}  // namespace engine::detail
