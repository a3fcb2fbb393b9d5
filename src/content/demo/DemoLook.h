// How the engine demonstration looks: materials, figures, the camera on its post, dusk sun and fog.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Mesh.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

// Adds a lit MeshRenderer, and a ShadowCaster when the object stands above the ground.
void AddLook(engine::GameObject& object, bool castsShadow);
// A box whose centre sits at center of the object's local space (for ragdoll limbs).
std::shared_ptr<const engine::Mesh> OffsetBoxMesh(engine::Vector3 size, engine::Vector3 center,
                                                  engine::Color color);
// A shambling figure of boxes, feet at the origin, arms reaching forward.
std::shared_ptr<const engine::Mesh> FigureMesh();
// A twenty-faced ball.
std::shared_ptr<const engine::Mesh> BallMesh(float radius, engine::Color color);
// The play camera over the scene from a raised post, the dusk sun and the fog.
void MakeDemoView();

}  // namespace content
