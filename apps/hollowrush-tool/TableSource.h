// The readable source form of a rule table: {"columns": [...], "rows": [[...], ...]}.
#pragma once

#include "platform/json/JsonValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tool {

struct TableSource {
    std::vector<std::string> columns;
    platform::JsonValue::Array rows;
};

// Reads and shape-checks a source file; nothing (and one line in problems) when it cannot be used.
// `label` names the file in that line.
std::optional<TableSource> ReadTableSource(const std::filesystem::path& file, const std::string& label,
                                           std::vector<std::string>& problems);
std::optional<TableSource> ParseTableSource(std::string_view text, const std::string& label,
                                            std::vector<std::string>& problems);

// The source form with one row per line and the cells of each column aligned.
std::string WriteTableSource(const TableSource& source);

std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
// Writes through a temporary file and a rename, so an interrupted run never leaves half a file.
bool WriteTextFile(const std::filesystem::path& file, std::string_view text, std::string& error);

}  // namespace tool
