// The UI pass: every frame after the 3D cameras, the active canvases are drawn over the image.
#pragma once

#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/render/RenderOverlay.h"
#include "engine/uirender/FontLibrary.h"
#include "engine/uirender/GlyphAtlas.h"
#include "engine/uirender/UiDrawList.h"
#include "engine/uirender/UiTextureStore.h"

namespace engine {

class UiPainter;

// Held by the context. Making it (UiRenderer::Current()) hooks it into the context's Renderer as
// an overlay, so the canvases are drawn from the next frame on with no further set-up. The draw
// list is built on every backend, the null one included, so tests read what would be drawn.
class UiRenderer final : public FrameSystem, public RenderOverlay {
public:
    UiRenderer();
    ~UiRenderer() override;

    static UiRenderer& Current();

    void DrawOverlay(RenderBackend& backend, int width, int height) override;
    void ReleaseGpuResources() override;

    // Lays the canvases out and builds the list now, without drawing.
    const UiDrawList& BuildDrawList();
    const UiDrawList& lastDrawList() const { return drawList; }

    UiTextureStore& textures() { return textureStore; }
    FontLibrary& fonts() { return *fontLibrary; }
    GlyphAtlas& glyphs() { return glyphAtlas; }
    // Replaces the font chain (tests pointing at missing files, a port with other paths).
    void SetFonts(std::unique_ptr<FontLibrary> fonts);

private:
    std::unique_ptr<FontLibrary> fontLibrary;
    GlyphAtlas glyphAtlas;
    UiTextureStore textureStore;
    UiDrawList drawList;
    std::unique_ptr<UiPainter> painter;
    bool painterFailed = false;
};

}  // namespace engine
