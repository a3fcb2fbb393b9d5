// What the UI pass draws in one frame: triangles in screen pixels, grouped by the graphic they came from.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Screen pixels, origin at the lower-left corner, y up, as everywhere in the UI.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    // Straight (not premultiplied) colour; the painter premultiplies.
    Color color;
};

enum class UiDrawKind { Image, Text };

// One graphic's triangles, already clipped to its masks. Textures: 0 is plain white (an image
// without a sprite), kUiGlyphTexture the glyph atlas, any other id a sprite sheet.
struct UiDrawCommand {
    std::string objectName;
    UiDrawKind kind = UiDrawKind::Image;
    int textureId = 0;
    // The graphic's colour with the canvas groups' alpha applied.
    Color color;
    // The graphic's own rectangle in screen pixels, before clipping.
    Rect screenRect;
    // The intersection of every enclosing RectMask2D, in screen pixels; meaningless when !clipped.
    bool clipped = false;
    Rect clipRect;
    int sortingOrder = 0;
    // Three vertices a triangle, in UiDrawList::vertices.
    int firstVertex = 0;
    int vertexCount = 0;
};

inline constexpr int kUiGlyphTexture = -1;

struct UiDrawList {
    int width = 0;
    int height = 0;
    std::vector<UiVertex> vertices;
    // Back to front: canvases by sortingOrder, then each tree parent first, siblings in order.
    std::vector<UiDrawCommand> commands;

    void Clear(int surfaceWidth, int surfaceHeight) {
        width = surfaceWidth;
        height = surfaceHeight;
        vertices.clear();
        commands.clear();
    }
    // The first command drawn for the named object, or null.
    const UiDrawCommand* Find(const std::string& name) const {
        for (const UiDrawCommand& command : commands) {
            if (command.objectName == name) {
                return &command;
            }
        }
        return nullptr;
    }
};

}  // namespace engine
