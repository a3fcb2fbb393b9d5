// The bake command of hollowrush-tool: the sprite sheets and sound clips made by code, written as assets.
#pragma once

#include "ToolCommand.h"

#include <filesystem>
#include <ostream>
#include <vector>

namespace tool {

std::vector<ToolCommand> BakeCommands();

int RunBake(std::span<const std::string> args, std::ostream& out, std::ostream& err);

// Draws and writes every sprite sheet ("Sprites/") and sound clip ("Sounds/") under assetRoot.
bool BakeAssets(const std::filesystem::path& assetRoot, std::ostream& out, std::ostream& err);
// Every weapon card on a dark card background in a grid, as a PNG: for looking at the pictures.
bool WriteWeaponContactSheet(const std::filesystem::path& file, std::ostream& err);

}  // namespace tool
