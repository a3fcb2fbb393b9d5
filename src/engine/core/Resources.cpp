// Text resources under the asset root and object templates registered by resource path.
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/ConstructionScope.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Serves text files and object templates from the current context's Resources, so a root or
// template set in one context is not seen by another. LoadText checks the path, then tries a few
// file names under the asset root. Instantiate looks up a registered factory and runs it inside a
// construction scope.
Resources& Current() {
    return Context::Current().resources;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file yields an empty string, which still counts as found; nullopt is kept for files
    // that cannot be opened.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

void Resources::SetAssetRoot(std::filesystem::path root) {
    Current().assetRoot = std::move(root);
}

const std::filesystem::path& Resources::AssetRoot() {
    return Current().assetRoot;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // Resource paths are the game's own constants; a path that climbs out of the asset root is a
    // fault in the caller and is refused rather than read.
    const std::filesystem::path relative(path);
    for (const auto& part : relative) {
        // Any ".." part is refused, even in "a/../b", which would stay inside the root.
        if (part == "..") {
            Log::Error("Resource path \"" + std::string(path) + "\" leaves the asset root");
            return std::nullopt;
        }
    }
    // Joining an absolute path with operator/ would discard the asset root.
    if (relative.is_absolute()) {
        return std::nullopt;
    }
    const std::filesystem::path base = Current().assetRoot / relative;
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path candidate = base;
        // Appends rather than replaces: "data/waves" is tried as is, then as "data/waves.json",
        // then "data/waves.txt", and the first readable file wins.
        candidate += extension;
        if (auto text = ReadFile(candidate)) {
            return text;
        }
    }
    return std::nullopt;
}

void Resources::RegisterTemplate(std::string path, TemplateFactory factory) {
    // Registering a path again replaces its earlier factory.
    Current().templates[std::move(path)] = std::move(factory);
}

bool Resources::HasTemplate(std::string_view path) {
    const auto& templates = Current().templates;
    return templates.find(path) != templates.end();
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    auto& templates = Current().templates;
    auto it = templates.find(path);
    if (it == templates.end()) {
        Log::Error("No template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    // Must stay alive until the factory returns, so that everything it creates counts as under
    // construction.
    ConstructionScope scope;
    return it->second(parent);
}

}  // namespace engine
