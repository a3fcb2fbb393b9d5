// The UI pass: every frame after the 3D cameras, the active canvases are drawn over the image.
#include "engine/uirender/UiRenderer.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/uirender/UiDrawListBuilder.h"
#include "engine/uirender/internal/UiPainter.h"

namespace engine {

UiRenderer::UiRenderer() : fontLibrary(std::make_unique<FontLibrary>()) {
    // The renderer is made first, so it sits before this system in the context and is torn down
    // with it; it never calls an overlay while being destroyed, so there is nothing to undo here.
    Context::Current().System<Renderer>().AddOverlay(this);
}

UiRenderer::~UiRenderer() = default;

UiRenderer& UiRenderer::Current() {
    return Context::Current().System<UiRenderer>();
}

void UiRenderer::SetFonts(std::unique_ptr<FontLibrary> fonts) {
    fontLibrary = std::move(fonts);
    // Atlas places belong to the faces of the old chain.
    glyphAtlas.Clear();
}

const UiDrawList& UiRenderer::BuildDrawList() {
    // The overlay runs inside the renderer's phase, which may come before the canvas registry's
    // own layout in the frame; laying out here makes the order between the two not matter.
    CanvasRegistry::Current().UpdateLayout();
    UiDrawListBuilder(*fontLibrary, glyphAtlas, textureStore).Build(drawList);
    return drawList;
}

void UiRenderer::DrawOverlay(RenderBackend& backend, int width, int height) {
    BuildDrawList();
    if (dynamic_cast<NullRenderBackend*>(&backend) != nullptr || painterFailed) {
        return;
    }
    if (!painter) {
        std::string error;
        painter = UiPainter::Create(error);
        if (!painter) {
            Log::Error("UiRenderer: the UI cannot be drawn (" + error + ")");
            painterFailed = true;
            return;
        }
    }
    painter->Paint(drawList, glyphAtlas, textureStore, width, height);
}

void UiRenderer::ReleaseGpuResources() {
    painter.reset();
    painterFailed = false;
}

}  // namespace engine
