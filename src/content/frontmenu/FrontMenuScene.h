// "0_MainMenu" until the main menu exists: a stand-in front menu that starts a stage or survival.
#pragma once

#include "engine/core/GameObject.h"

#include <string_view>

namespace content {

// The name the result panel, the pause panel and the game-over panel leave to.
inline constexpr std::string_view kFrontMenuScene = "0_MainMenu";

// Registers kFrontMenuScene with the current engine context.
void RegisterFrontMenuScene();

// The HUD's "Canvas" with "FrontMenu_Panel" and its FrontMenu_Script; returns the canvas.
engine::GameObject* BuildFrontMenu();

}  // namespace content
