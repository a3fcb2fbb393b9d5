// Scene-wide look: ambient light, fog, the sky gradient and the plane shadows fall on.
#include "engine/render/RenderSettings.h"

#include "engine/core/Context.h"
#include "engine/render/Renderer.h"

namespace engine {

RenderSettings& RenderSettings::Get() {
    return Context::Current().System<Renderer>().settings;
}

}  // namespace engine
