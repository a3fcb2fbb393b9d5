// The sprites the game looks up by name: three sheets baked at build time, loaded and registered at start.
#include "content/sprites/GameSprites.h"

#include "content/sprites/SpriteSheetFile.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/Log.h"

namespace content {

// Spells out the sprite names and, separately, loads and registers the baked sheets at start. The
// names come from fixed ranges plus WeaponModelKeys, so a new weapon model adds a name here
// without an edit, while RegisterGameSprites takes its names from the atlases and never consults
// this list.
std::vector<std::string> GameSpriteNames() {
    std::vector<std::string> names{"icon_coin", "icon_gold", "icon_bullet_small"};
    for (int n = 1; n <= 6; ++n) {
        names.push_back("reward_" + std::to_string(n));
    }
    for (const char* letter : {"d", "c", "b", "a", "s"}) {
        names.push_back(std::string("stagerank_") + letter);
    }
    for (int key : WeaponModelKeys()) {
        names.push_back("weapons_" + std::to_string(key));
    }
    for (int n = 1; n <= 4; ++n) {
        names.push_back("area_" + std::to_string(n));
        names.push_back("stage_" + std::to_string(n));
    }
    return names;
}

void RegisterGameSprites() {
    for (const GameSpriteSheet& entry : kGameSpriteSheets) {
        std::string error;
        const auto sheet = SpriteSheetFile::Load(kSpriteFolder, entry.stem, error);
        if (!sheet) {
            // Load and Register fail separately: Load fills error with its reason, whereas
            // Register returns a bare bool, so its message is put together here.
            engine::Log::Error("RegisterGameSprites: " + error);
            continue;
        }
        if (!sheet->Register(entry.textureId)) {
            engine::Log::Error("RegisterGameSprites: the sheet " + std::string(kSpriteFolder) +
                               std::string(entry.stem) + ".png could not be registered");
        }
    }
}

}  // namespace content
