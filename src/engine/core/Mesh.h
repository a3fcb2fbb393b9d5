// Triangle geometry shared by rendering, mesh colliders and navigation-mesh building.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Vertices in the owning object's local space; three indices per triangle, wound clockwise when
// seen from the front (the outside of a solid).
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<uint32_t> triangles;
    // Optional, one per vertex when present.
    std::vector<Vector3> normals;
    std::vector<Color> colors;

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

// Holds the mesh an object is drawn with, or that its collider or navigation source is built from.
class MeshFilter : public Component {
public:
    explicit MeshFilter(std::shared_ptr<const Mesh> mesh = nullptr) : sharedMesh(std::move(mesh)) {}

    std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace engine
