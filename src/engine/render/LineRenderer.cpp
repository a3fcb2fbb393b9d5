// A polyline in world space drawn as a camera-facing ribbon: tracers, beams, aim lines.
#include "engine/render/LineRenderer.h"

#include "engine/core/Context.h"
#include "engine/render/Renderer.h"

namespace engine {

void LineRenderer::SetPositions(std::vector<Vector3> points) {
    positions = std::move(points);
    age = 0;
}

float LineRenderer::fade() const {
    if (fadeTime <= 0) {
        return 1;
    }
    return Mathf::Clamp01(1.0f - age / fadeTime);
}

void LineRenderer::OnEnable() {
    Context::Current().System<Renderer>().Register(this);
}

void LineRenderer::OnDisable() {
    if (Renderer* renderer = Context::Current().FindSystem<Renderer>()) {
        renderer->Unregister(this);
    }
}

}  // namespace engine
