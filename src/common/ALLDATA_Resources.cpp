// Reading data files: the text resource by path, decryption and the rows inside.
#include "common/ALLDATA.h"

#include "engine/core/Log.h"
#include "library/EncryptionScript.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace {

std::filesystem::path assetRoot = "assets";
ALLDATA::ResourceReader resourceReader;

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

// A file that is there but wrong gets a line naming it; a missing one is left to the table's own
// failure line. Text that parses to an empty array yields nothing without a line of its own.
std::optional<ALLDATA::Rows> ParseRows(std::string_view path, std::string_view text) {
    auto document = platform::JsonValue::Parse(text);
    if (!document) {
        engine::Log::Error(std::string(path) + ": not valid JSON");
        return std::nullopt;
    }
    auto* rows = document->AsArray();
    if (rows == nullptr) {
        engine::Log::Error(std::string(path) + ": not a list of rows");
        return std::nullopt;
    }
    if (rows->empty()) {
        return std::nullopt;
    }
    return std::move(*rows);
}

}  // namespace

void ALLDATA::SetAssetRoot(std::filesystem::path root) {
    assetRoot = std::move(root);
}

void ALLDATA::SetResourceReader(ResourceReader reader) {
    resourceReader = std::move(reader);
}

std::optional<std::string> ALLDATA::LoadTextResource(std::string_view path) {
    if (resourceReader) {
        return resourceReader(path);
    }
    const std::filesystem::path base = assetRoot / std::filesystem::path(path);
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path file = base;
        file += extension;
        if (auto text = ReadFile(file)) {
            return text;
        }
    }
    return std::nullopt;
}

std::optional<ALLDATA::Rows> ALLDATA::Text_Data_Load(std::string_view path) {
    auto resource = LoadTextResource(path);
    if (!resource) {
        return std::nullopt;
    }
    std::string error;
    auto text = EncryptionScript::get_StringDecrypt(*resource, &error);
    if (!text) {
        engine::Log::Error(std::string(path) + ": cannot be decrypted (" + error + ")");
        return std::nullopt;
    }
    return ParseRows(path, *text);
}

std::optional<ALLDATA::Rows> ALLDATA::Text_Data_Non_Decrypt_Load(std::string_view path) {
    auto resource = LoadTextResource(path);
    if (!resource) {
        return std::nullopt;
    }
    return ParseRows(path, *resource);
}
