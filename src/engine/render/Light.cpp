// The sun: a directional light shining along its object's forward axis.
#include "engine/render/Light.h"

#include "engine/core/Context.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {

Vector3 Light::direction() const {
    return transform().forward().normalized();
}

void Light::OnEnable() {
    Context::Current().System<Renderer>().Register(this);
}

void Light::OnDisable() {
    if (Renderer* renderer = Context::Current().FindSystem<Renderer>()) {
        renderer->Unregister(this);
    }
}

}  // namespace engine
