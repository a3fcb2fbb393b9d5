// The backup commands of hollowrush-tool: backup export and backup import.
#pragma once

#include "ToolCommand.h"

#include <vector>

namespace tool {

std::vector<ToolCommand> BackupCommands();

// Prints the backup blob of the stored profile. The store file is only read.
int RunBackupExport(std::span<const std::string> args, std::ostream& out, std::ostream& err);
// Applies the blob in FILE to the store: exit 0 when applied; non-zero with the reason when the
// blob is refused, the store then unchanged.
int RunBackupImport(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace tool
