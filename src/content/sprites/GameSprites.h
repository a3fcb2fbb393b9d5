// The sprites the game looks up by name: three sheets baked at build time, loaded and registered at start.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Texture ids of the sheets: the UI icons, the weapon cards and the area pictures.
inline constexpr int kUiSheetTexture = 101;
inline constexpr int kCardSheetTexture = 102;
inline constexpr int kAreaSheetTexture = 103;

// Where the bake writes the sheets under the asset root: "<folder><stem>.png" and its atlas
// "<folder><stem>.json".
inline constexpr std::string_view kSpriteFolder = "Sprites/";

struct GameSpriteSheet {
    std::string_view stem;
    int textureId;
};
inline constexpr std::array<GameSpriteSheet, 3> kGameSpriteSheets{{
    {"ui", kUiSheetTexture},
    {"cards", kCardSheetTexture},
    {"areas", kAreaSheetTexture},
}};

// Every sprite name RegisterGameSprites provides: "icon_coin", "icon_gold", "icon_bullet_small",
// "reward_1".."reward_6", "stagerank_d/c/b/a/s", "weapons_<key>" for every weapon model,
// "area_1".."area_4" and "stage_1".."stage_4".
std::vector<std::string> GameSpriteNames();

// Loads the baked sheets from the current context's asset root and registers them with its
// SpriteAtlas and UI pass (which it makes, so the canvases are drawn from then on). A sheet whose
// picture or atlas is missing or damaged is left out with one error line naming the file; the
// others still load. Call it once per context at start.
void RegisterGameSprites();

}  // namespace content
