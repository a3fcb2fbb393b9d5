// The pixels of the sprite sheets, by the texture id their sprites carry.
#include "engine/uirender/UiTextureStore.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/uirender/UiDrawList.h"

namespace engine {

// Stores sprite sheet pixels by texture id. All checks come before the map is touched, so a
// refused call keeps the old pixels and version; an accepted one takes the next number from a
// counter shared by all ids.
bool UiTextureStore::Set(int textureId, int width, int height, std::vector<uint8_t> rgba) {
    if (textureId == 0 || textureId == kUiGlyphTexture) {
        Log::Error("UiTextureStore: texture id " + std::to_string(textureId) + " is reserved");
        return false;
    }
    // Signs are checked before the cast to size_t, which widens the product; 64x32 needs 8192
    // bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("UiTextureStore: texture " + std::to_string(textureId) + " has " +
                   std::to_string(rgba.size()) + " bytes for " + std::to_string(width) + "x" +
                   std::to_string(height));
        return false;
    }
    UiTexture& texture = textures[textureId];
    texture.width = width;
    texture.height = height;
    texture.rgba = std::move(rgba);
    texture.version = nextVersion++;
    return true;
}

// Null for an unknown id.
const UiTexture* UiTextureStore::Find(int textureId) const {
    auto found = textures.find(textureId);
    return found == textures.end() ? nullptr : &found->second;
}

}  // namespace engine
