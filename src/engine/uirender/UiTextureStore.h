// The pixels of the sprite sheets, by the texture id their sprites carry.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace engine {

// Straight-alpha RGBA, four bytes a pixel, bottom row first: row y of the buffer is texture row y
// of a sprite's rect, whose origin is the lower-left corner.
struct UiTexture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // Changes whenever the pixels are replaced, so a GPU copy knows it is stale.
    uint64_t version = 0;
};

class UiTextureStore {
public:
    // Id 0 is the plain white of images without a sprite and the glyph atlas has its own, so
    // both are refused (false), as is a buffer that does not match the size.
    bool Set(int textureId, int width, int height, std::vector<uint8_t> rgba);
    const UiTexture* Find(int textureId) const;
    int count() const { return static_cast<int>(textures.size()); }

private:
    std::map<int, UiTexture> textures;
    uint64_t nextVersion = 1;
};

}  // namespace engine
