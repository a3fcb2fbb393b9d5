// Marks an object whose mesh casts a shadow on the ground along the sun.
#include "engine/render/ShadowCaster.h"

#include "engine/core/Context.h"
#include "engine/render/Renderer.h"

namespace engine {

void ShadowCaster::OnEnable() {
    Context::Current().System<Renderer>().Register(this);
}

void ShadowCaster::OnDisable() {
    if (Renderer* renderer = Context::Current().FindSystem<Renderer>()) {
        renderer->Unregister(this);
    }
}

}  // namespace engine
