// Packs named RGBA pictures into one sheet and registers it: pixels with the UI pass, names with the atlas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/SpriteAtlas.h"

namespace engine {

class SpriteSheet {
public:
    // Straight-alpha RGBA, bottom row first (the sprite's lower-left corner is the buffer's start).
    struct Picture {
        std::string name;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;
        // Slice edges in pixels, as Sprite::border.
        Vector4 border{};
    };

    void Add(Picture picture);
    int pictureCount() const { return static_cast<int>(pictures.size()); }

    // Packs the pictures into rows (tallest first) of a power-of-two sheet with a transparent
    // border round each, then registers the sheet as textureId with the current context's
    // UiRenderer and its sprites with the SpriteAtlas. False (nothing registered) when a picture's
    // buffer does not match its size or the sheet would pass maxSize.
    bool Register(int textureId, int maxSize = 2048);

    // The packed sheet of the last Register, for tests and tools.
    int sheetWidth() const { return width; }
    int sheetHeight() const { return height; }
    const std::vector<uint8_t>& sheetPixels() const { return sheet; }

private:
    std::vector<Picture> pictures;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> sheet;
};

}  // namespace engine
