// check-data: validates the sources under data/ against the game's data model.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tool {

// One line per problem, naming the file and, where there is one, the row; empty when all is well.
// Every text number of the catalogue (the numbered rows of the "## Catalogue" section of a texts
// file), of the rule tables and of any language file must be in every language. Without a
// catalogue given, docs/texts.md beside the data directory is used when it is there (a data
// directory of its own, as the test fixtures are, has none).
std::vector<std::string> CheckData(const std::filesystem::path& dataDir,
                                   std::optional<std::filesystem::path> catalogue = std::nullopt);

}  // namespace tool
