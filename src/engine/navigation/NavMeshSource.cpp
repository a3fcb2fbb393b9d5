// Describes a source object's geometry in world space for the baker.
#include "engine/navigation/NavMeshSource.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {

// Captures the object's current placement and mesh for NavigationSystem::BuildFromScene, which
// collects one description per source.
NavMeshBuildSource NavMeshSource::Describe() const {
    NavMeshBuildSource source;
    source.walkable = walkable;
    // The matrix is stored by value, so moving the object later does not alter this description.
    source.localToWorld = transform().localToWorldMatrix();
    source.mesh = mesh;
    if (!source.mesh) {
        if (const MeshFilter* filter = gameObject().GetComponent<MeshFilter>()) {
            source.mesh = filter->sharedMesh;
        }
    }
    return source;
}

void NavMeshSource::Awake() {
    Context::Current().System<NavigationSystem>();
}

}  // namespace engine
