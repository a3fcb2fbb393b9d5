// A packed sprite sheet as the bake writes it and the game reads it: a PNG picture and a JSON atlas.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/SpriteAtlas.h"
#include "engine/uirender/SpriteSheet.h"

namespace content {

// The atlas is {"image": "<stem>.png", "width": W, "height": H, "sprites": [{"name", "x", "y",
// "w", "h"}, ...]} with rects in pixels from the sheet's lower-left corner, as Sprite::rect. A
// sliced sprite also has "border": [left, bottom, right, top] in pixels, as Sprite::border; a
// sprite without one has none. The PNG is stored top row first, as every PNG is; the sheet in
// memory is bottom row first.
class SpriteSheetFile {
public:
    int width = 0;
    int height = 0;
    // Straight-alpha RGBA, bottom row first, as the UI pass keeps its textures.
    std::vector<uint8_t> rgba;
    std::vector<engine::SpriteAtlas::Entry> sprites;

    // Packs the pictures as the UI pass would, inside a scratch engine context so the caller's
    // atlas and textures are not touched. Nothing (and why) when they do not pack.
    static std::optional<SpriteSheetFile> Pack(std::vector<engine::SpriteSheet::Picture> pictures,
                                               std::string& error);

    std::vector<uint8_t> EncodePng() const;
    std::string EncodeAtlas(std::string_view imageName) const;
    // Both files checked against each other: an RGBA picture of the atlas's size, every rect
    // inside it, every border inside its rect, every name given once. The error names the file at
    // fault.
    static std::optional<SpriteSheetFile> Decode(std::string_view pngName, std::string_view png,
                                                 std::string_view atlasName, std::string_view atlas,
                                                 std::string& error);

    // Writes "<stem>.png" and "<stem>.json" into folder, which it makes.
    bool Write(const std::filesystem::path& folder, std::string_view stem, std::string& error) const;
    // Reads "<folder><stem>.png" and "<folder><stem>.json" from the current context's asset root.
    static std::optional<SpriteSheetFile> Load(std::string_view folder, std::string_view stem,
                                               std::string& error);

    // Hands the pixels to the current context's UI pass and the names to its SpriteAtlas.
    bool Register(int textureId) const;
};

}  // namespace content
