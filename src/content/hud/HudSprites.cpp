// The HUD's own sprites: panel and button skins, bar parts, the fire button and the icons, baked at build
// time.
#include "content/hud/HudSprites.h"

#include "content/sprites/GameSprites.h"
#include "content/sprites/SpriteSheetFile.h"
#include "engine/core/Log.h"

namespace content {

std::vector<std::string> HudSpriteNames() {
    using namespace hud::sprite;
    return {Panel,   PanelSolid,  PanelLight,   Accent,  AccentDim,   BarBack, BarFrame,
            AimMark, HealthFill,  BossFill,     Fire,    FirePressed, Bullet,  Grenade,
            Shield,  QuickReload, WeaponChange, Reload,  Pause,       Health,  Skull,
            Zoom,    Clock,       Coins,        HitClaw, HitSplash};
}

void RegisterHudSprites() {
    std::string error;
    const auto sheet = SpriteSheetFile::Load(kSpriteFolder, kHudSheetStem, error);
    if (!sheet) {
        engine::Log::Error("RegisterHudSprites: " + error);
        return;
    }
    if (!sheet->Register(kHudSheetTexture)) {
        engine::Log::Error("RegisterHudSprites: the sheet " + std::string(kSpriteFolder) +
                           std::string(kHudSheetStem) + ".png could not be registered");
    }
}

}  // namespace content
