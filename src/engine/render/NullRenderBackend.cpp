// The backend of headless runs: draws nothing, owns no GPU state, and counts the frames it was given.
#include "engine/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::DrawFrame(const RenderFrame& frame, const RenderSettings& settings) {
    ++frames;
}

bool NullRenderBackend::ReadPixels(PngImage& image, std::string& error) {
    error = "no window: a headless run draws no pixels";
    return false;
}

}  // namespace engine
