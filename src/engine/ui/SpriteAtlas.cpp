// The registry of sprite sheets: sprite name to texture, area and native size.
#include "engine/ui/SpriteAtlas.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"

namespace engine {

// Keeps sprites by name, each carrying its own texture id and sheet size, so a lookup needs no
// sheet. AddSheet funnels every entry through Add, which refuses empty names.
SpriteAtlas& SpriteAtlas::Current() {
    return Context::Current().System<SpriteAtlas>();
}

void SpriteAtlas::AddSheet(int textureId, Vector2 textureSize, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        Add(Sprite{entry.name, textureId, entry.rect, textureSize, entry.border});
    }
}

void SpriteAtlas::Add(Sprite sprite) {
    if (sprite.name.empty()) {
        Log::Error("SpriteAtlas: a sprite needs a name");
        return;
    }
    // On a duplicate name nothing is inserted and the new sprite is assigned into the existing
    // entry, so pointers from Find stay valid and show the new data.
    auto [it, inserted] = sprites.try_emplace(sprite.name, sprite);
    if (!inserted) {
        Log::Warning("SpriteAtlas: sprite '" + sprite.name + "' registered again; the new one replaces it");
        it->second = std::move(sprite);
    }
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    const auto it = sprites.find(name);
    return it != sprites.end() ? &it->second : nullptr;
}

}  // namespace engine
