// Engine-internal: draws a UI draw list with OpenGL 3.3 into the current context.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/uirender/GlyphAtlas.h"
#include "engine/uirender/UiDrawList.h"
#include "engine/uirender/UiTextureStore.h"

namespace engine {

class GlProgram;

class UiPainter {
public:
    // Null with a reason when the program does not build.
    static std::unique_ptr<UiPainter> Create(std::string& error);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    // Consecutive commands on the same texture go out as one draw call; clipping was done when the
    // list was built, so masks cost no state changes.
    void Paint(const UiDrawList& list, const GlyphAtlas& glyphs, const UiTextureStore& textures, int width,
               int height);

private:
    UiPainter();
    bool Init(std::string& error);
    unsigned TextureFor(int textureId, const GlyphAtlas& glyphs, const UiTextureStore& textures);

    struct GpuTexture {
        unsigned name = 0;
        uint64_t version = 0;
        int size = 0;
    };
    std::unique_ptr<GlProgram> program;
    unsigned vertexArray = 0;
    unsigned vertexBuffer = 0;
    size_t capacity = 0;
    unsigned white = 0;
    GpuTexture glyphTexture;
    std::map<int, GpuTexture> sheets;
};

}  // namespace engine
