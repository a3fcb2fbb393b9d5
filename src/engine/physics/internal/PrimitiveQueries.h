// Module-internal: exact ray and sphere tests against Bullet's sphere, box and capsule shapes.
#pragma once

#include <btBulletCollisionCommon.h>

namespace engine::detail {

// Whether the shape is a sphere, a box or a capsule (on any axis): the kinds answered here.
bool IsPrimitiveShape(const btCollisionShape& shape);

// Where the segment from..to first enters a primitive placed at pose: the fraction of the segment
// (above 0, at most 1) and the outward surface normal in world space. A segment that starts inside
// or on the surface does not enter, as with Bullet's convex ray test. The shape is the one Bullet's
// ray test sees: a box with sharp edges at its full half extents.
bool SegmentEntersPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                            const btVector3& to, btScalar& fraction, btVector3& normal);

// Whether a sphere touches or overlaps a primitive placed at pose, the shape being the one Bullet's
// closest-point test sees: a box's edges and corners are rounded by its collision margin.
bool SphereTouchesPrimitive(const btCollisionShape& shape, const btTransform& pose, const btVector3& center,
                            btScalar radius);

}  // namespace engine::detail
