// A collider made from a triangle mesh.
#pragma once

#include <memory>

#include "engine/core/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

// Without a mesh of its own it uses the object's MeshFilter when it joins the world. A concave
// mesh is hit from the front of its triangles only (as the engine winds them), so a ray leaving a
// mesh from inside does not report it. Bodies that move under physics cannot use a concave mesh:
// on an object with a Rigidbody the mesh's convex hull is used instead.
class MeshCollider : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const Mesh> mesh = nullptr) : mesh(std::move(mesh)) {}

    std::shared_ptr<const Mesh> sharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> newMesh);
    bool convex() const { return convexFlag; }
    void SetConvex(bool convex);

private:
    std::shared_ptr<const Mesh> mesh;
    bool convexFlag = false;
};

}  // namespace engine
