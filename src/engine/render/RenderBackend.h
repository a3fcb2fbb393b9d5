// Carries out a frame's queue: on the GPU, or nowhere at all for headless runs.
#pragma once

#include <string>

#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"

namespace engine {

struct PngImage;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Size of the surface drawn to, in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void DrawFrame(const RenderFrame& frame, const RenderSettings& settings) = 0;
    // Reads back the frame drawn last, top row first; false with a reason when there is nothing.
    virtual bool ReadPixels(PngImage& image, std::string& error) = 0;
};

}  // namespace engine
