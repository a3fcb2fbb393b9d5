// Everything an editor would hold: the scenes and templates of the game, registered by name.
#pragma once

#include <string_view>

namespace content {

// The scene a script run starts in when no --scene names one (a plain start opens the player's stage).
inline constexpr std::string_view kFirstScene = "Engine_Demo";

// Registers every scene and template with the current engine context.
void RegisterAll();

}  // namespace content
