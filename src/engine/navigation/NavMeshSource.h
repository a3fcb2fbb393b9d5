// Marks an object's mesh as geometry the scene's navigation mesh is baked from.
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Mesh.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

// When a scene is activated, the navigation mesh is baked from the sources on its active objects.
// The geometry is the mesh given here, else the object's MeshFilter mesh, placed by the object's
// transform at that moment.
class NavMeshSource : public Component {
public:
    explicit NavMeshSource(bool walkable = true, std::shared_ptr<const Mesh> mesh = nullptr)
        : walkable(walkable), mesh(std::move(mesh)) {}

    // False for props: they block agents but are never walked on.
    bool walkable = true;
    std::shared_ptr<const Mesh> mesh;

    // The source as it stands now; its mesh is null when the object has none.
    NavMeshBuildSource Describe() const;

protected:
    // Makes sure the navigation module exists before the scene's activation is announced.
    void Awake() override;
};

}  // namespace engine
