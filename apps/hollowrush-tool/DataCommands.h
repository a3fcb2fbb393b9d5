// The data commands of hollowrush-tool: pack, unpack and check-data.
#pragma once

#include "ToolCommand.h"

#include <vector>

namespace tool {

std::vector<ToolCommand> DataCommands();

int RunPack(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunUnpack(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCheckData(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tool
