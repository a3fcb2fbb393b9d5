// The backend of headless runs: draws nothing, owns no GPU state, and counts the frames it was given.
#pragma once

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend final : public RenderBackend {
public:
    int width() const override { return surfaceWidth; }
    int height() const override { return surfaceHeight; }
    void SetSize(int width, int height) {
        surfaceWidth = width;
        surfaceHeight = height;
    }
    void DrawFrame(const RenderFrame& frame, const RenderSettings& settings) override;
    bool ReadPixels(PngImage& image, std::string& error) override;

    int framesDrawn() const { return frames; }

private:
    // The size of the game's reference screen, so aspect ratios match a windowed run.
    int surfaceWidth = 1280;
    int surfaceHeight = 720;
    int frames = 0;
};

}  // namespace engine
