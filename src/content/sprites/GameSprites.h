// The sprites the game looks up by name, drawn by code into three sheets and registered at start.
#pragma once

#include <string>
#include <vector>

namespace content {

// Texture ids of the sheets: the UI icons, the weapon cards and the area pictures.
inline constexpr int kUiSheetTexture = 101;
inline constexpr int kCardSheetTexture = 102;
inline constexpr int kAreaSheetTexture = 103;

// Every sprite name RegisterGameSprites provides: "icon_coin", "icon_gold", "icon_bullet_small",
// "reward_1".."reward_6", "stagerank_d/c/b/a/s", "weapons_<key>" for every weapon model,
// "area_1".."area_4" and "stage_1".."stage_4".
std::vector<std::string> GameSpriteNames();

// Draws every sprite and registers the sheets with the current context's SpriteAtlas and UI pass
// (which it makes, so the canvases are drawn from then on). Call it once per context at start.
void RegisterGameSprites();

}  // namespace content
