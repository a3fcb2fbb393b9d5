// Draws the object's MeshFilter mesh with a material.
#include "engine/render/MeshRenderer.h"

#include "engine/core/Context.h"
#include "engine/render/Renderer.h"

namespace engine {

void MeshRenderer::OnEnable() {
    Context::Current().System<Renderer>().Register(this);
}

void MeshRenderer::OnDisable() {
    if (Renderer* renderer = Context::Current().FindSystem<Renderer>()) {
        renderer->Unregister(this);
    }
}

}  // namespace engine
