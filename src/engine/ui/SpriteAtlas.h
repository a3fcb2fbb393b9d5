// The registry of sprite sheets: sprite name to texture, area and native size.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Held by the context; content registers its generated sheets at start-up.
class SpriteAtlas : public FrameSystem {
public:
    struct Entry {
        std::string name;
        Rect rect;
        Vector4 border{};
    };

    // Registers every sprite of one sheet. A name registered before is replaced, with a warning,
    // so a sheet can be reloaded.
    void AddSheet(int textureId, Vector2 textureSize, const std::vector<Entry>& sprites);
    void Add(Sprite sprite);

    // Null for an unknown name.
    const Sprite* Find(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites.size()); }
    // Every sprite by name; entries stay where they are while the atlas lives (a replaced name
    // is overwritten in place).
    const std::map<std::string, Sprite, std::less<>>& All() const { return sprites; }

    static SpriteAtlas& Current();

private:
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace engine
