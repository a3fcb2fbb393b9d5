// Engine-internal: makes the OpenGL 3.3 backend that draws into a window's context.
#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class Window;

// Null with a reason when the context cannot run the backend's shaders.
std::unique_ptr<RenderBackend> MakeGlRenderBackend(Window& window, std::string& error);

}  // namespace engine
