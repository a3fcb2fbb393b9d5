// A collider made from a triangle mesh.
#include "engine/physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> newMesh) {
    mesh = std::move(newMesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    if (convexFlag != convex) {
        convexFlag = convex;
        ShapeChanged();
    }
}

}  // namespace engine
