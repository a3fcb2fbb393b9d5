// The cloud commands of hollowrush-tool: what the option panel's backup, restore and transfer-code
// buttons do, without the UI.
#pragma once

#include "ToolCommand.h"

#include <vector>

namespace tool {

std::vector<ToolCommand> CloudCommands();

// Each exits 0 on success; any other outcome exits non-zero with one line saying what it was.
int RunCloudBackup(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCloudRestore(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCloudTransferCode(std::span<const std::string> args, std::ostream& out, std::ostream& err);
int RunCloudLink(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tool
