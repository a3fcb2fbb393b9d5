// Text resources under the asset root and object templates registered by resource path.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

// Builds one object tree and returns its root; the engine wakes the tree once it is complete.
using TemplateFactory = std::function<GameObject*(Transform* parent)>;

class Resources {
public:
    // Static accessors over the current context's resources.
    static void SetAssetRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetRoot();
    // Reads "<root>/<path>", trying the path as given and then with ".json" and ".txt" appended.
    static std::optional<std::string> LoadText(std::string_view path);

    static void RegisterTemplate(std::string path, TemplateFactory factory);
    static bool HasTemplate(std::string_view path);
    // Builds the template under parent; null (and an error line) for an unknown path.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);

private:
    friend class Context;
    std::filesystem::path assetRoot = "assets";
    std::map<std::string, TemplateFactory, std::less<>> templates;
};

}  // namespace engine
