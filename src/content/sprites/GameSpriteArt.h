// The game's sprites drawn by code: icons, rewards, rank badges, weapon cards and map pictures.
#pragma once

#include <vector>

#include "engine/uirender/SpriteSheet.h"

namespace content {

// Weapon card pictures, in pixels.
inline constexpr int kWeaponCardWidth = 256;
inline constexpr int kWeaponCardHeight = 96;

// Every sprite GameSpriteNames lists, drawn as the pictures of one sheet per entry of kGameSpriteSheets
// (same order). The bake runs this and writes the sheets out; the game only loads what it wrote.
// Takes a while (the weapon cards are rendered from their models), so it never runs at start-up.
std::vector<std::vector<engine::SpriteSheet::Picture>> DrawGameSpriteSheets();

}  // namespace content
