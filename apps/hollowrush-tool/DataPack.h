// Packing data/ into assets/: every rule table encrypted, every language and stage file copied.
#pragma once

#include "TableSource.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tool {

// The compact JSON array of rows, Base64 of its encryption: the game's data-file form.
std::optional<std::string> PackTable(const TableSource& source, std::string& error);

// Packs every table, language file and stage layout it can. A broken source is one line in
// problems and is not written; a source that is not there at all only goes to missing, because
// content arrives piece by piece and check-data is the gate for completeness. Returns true when
// problems stayed empty.
bool PackData(const std::filesystem::path& dataDir, const std::filesystem::path& assetsDir,
              std::vector<std::string>& problems, std::vector<std::string>& missing);

// The rows of a packed data file, as the game would read them.
std::optional<platform::JsonValue::Array> UnpackTable(std::string_view packed, std::string& error);

}  // namespace tool
