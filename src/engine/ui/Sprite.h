// A named area of a texture: what an Image draws.
#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Sprite {
    std::string name;
    // The texture the renderer binds; the sheet's id, not a GPU handle.
    int textureId = 0;
    // Area of the texture in pixels, lower-left origin.
    Rect rect;
    // Size of the whole texture in pixels, for texture coordinates.
    Vector2 textureSize;
    // Edge widths in texture pixels (x left, y bottom, z right, w top). A sliced image keeps its
    // corners and edges at these widths and stretches only the middle, so one small rounded
    // picture serves panels of every size.
    Vector4 border{};

    // Texture pixels map one to one to canvas units at native size.
    Vector2 nativeSize() const { return rect.size(); }
    // The sprite's area in 0..1 texture coordinates; the whole texture when its size is unknown.
    Rect uvRect() const {
        if (textureSize.x <= 0 || textureSize.y <= 0) {
            return {0, 0, 1, 1};
        }
        return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x,
                rect.height / textureSize.y};
    }
};

}  // namespace engine
