// check-data: validates the sources under data/ against the game's data model.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tool {

// One line per problem, naming the file and, where there is one, the row; empty when all is well.
std::vector<std::string> CheckData(const std::filesystem::path& dataDir);

}  // namespace tool
