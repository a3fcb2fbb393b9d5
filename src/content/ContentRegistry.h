// Everything an editor would hold: the scenes and templates of the game, registered by name.
#pragma once

#include "common/SceneNames.h"

#include <string_view>

namespace content {

// The scene a script run starts in when no --scene names one.
inline constexpr std::string_view kScriptScene = "Engine_Demo";
// The scene a launch starts in (a plain start, make play): the first scene, which goes on to the
// logo or the main menu.
inline constexpr std::string_view kLaunchScene = SceneNames::First;

// Registers every scene and template with the current engine context.
void RegisterAll();

}  // namespace content
