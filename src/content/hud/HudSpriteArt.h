// The HUD's sprites drawn by code: panel and button skins, bar parts, the fire button and the icons.
#pragma once

#include <vector>

#include "engine/uirender/SpriteSheet.h"

namespace content {

// Every sprite HudSpriteNames lists, the skins and bar parts with their slice borders. The bake
// runs this and writes the HUD sheet out; the game only loads what it wrote.
std::vector<engine::SpriteSheet::Picture> DrawHudSprites();

}  // namespace content
