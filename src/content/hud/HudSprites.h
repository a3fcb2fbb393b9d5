// The HUD's own sprites: panel and button skins, bar parts, the fire button and the icons, baked at build
// time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Texture id of the HUD sheet, apart from the game sprites' sheets.
inline constexpr int kHudSheetTexture = 110;
// The bake writes the sheet as "Sprites/hud.png" and its atlas "Sprites/hud.json".
inline constexpr std::string_view kHudSheetStem = "hud";

namespace hud::sprite {
// Sliced skins: rounded, a thin light edge over a dark rim, so a box reads on a bright sky too.
inline constexpr const char* Panel = "hud_panel";
inline constexpr const char* PanelLight = "hud_panel_light";
// Nearly opaque, for the big boxes of the pause, result and game-over panels: the HUD beneath
// must not show through their figures.
inline constexpr const char* PanelSolid = "hud_panel_solid";
inline constexpr const char* Accent = "hud_button_accent";
inline constexpr const char* AccentDim = "hud_button_accent_dim";
inline constexpr const char* BarBack = "hud_bar_back";
inline constexpr const char* BarFrame = "hud_bar_frame";
// White, so the aim's red and white tints show through; a dark rim keeps it visible on the sky.
inline constexpr const char* AimMark = "hud_aim_mark";
// Filled bars, drawn at the size of their bar so the fill cuts them without stretching the ends.
inline constexpr const char* HealthFill = "hud_health_fill";
inline constexpr const char* BossFill = "hud_boss_fill";
inline constexpr const char* Fire = "hud_fire";
inline constexpr const char* FirePressed = "hud_fire_pressed";
inline constexpr const char* Bullet = "hud_icon_bullet";
inline constexpr const char* Grenade = "hud_icon_grenade";
inline constexpr const char* Shield = "hud_icon_shield";
inline constexpr const char* QuickReload = "hud_icon_quick_reload";
inline constexpr const char* WeaponChange = "hud_icon_weapon_change";
inline constexpr const char* Reload = "hud_icon_reload";
inline constexpr const char* Pause = "hud_icon_pause";
inline constexpr const char* Health = "hud_icon_health";
inline constexpr const char* Skull = "hud_icon_skull";
inline constexpr const char* Zoom = "hud_icon_zoom";
inline constexpr const char* Clock = "hud_icon_clock";
inline constexpr const char* Coins = "hud_icon_coins";
// The marks a blow leaves on the screen: three claw slashes, a splash of what was thrown.
inline constexpr const char* HitClaw = "hud_hit_claw";
inline constexpr const char* HitSplash = "hud_hit_splash";
}  // namespace hud::sprite

// The sizes the filled bars are drawn at: the bars' own rectangles in canvas units.
inline constexpr int kHealthBarWidth = 356, kHealthBarHeight = 18;
inline constexpr int kBossBarWidth = 376, kBossBarHeight = 20;

// Every name RegisterHudSprites provides.
std::vector<std::string> HudSpriteNames();

// Loads the baked HUD sheet from the current context's asset root and registers it with its atlas
// and UI pass. Call it at start, before the HUD is built: the builders give a widget its skin only
// when the skin is registered, so a context without the sheet (or whose sheet is missing or
// damaged, which is one error line naming the file) gets flat boxes.
void RegisterHudSprites();

}  // namespace content
