// The marks a blow leaves on the screen: claw slashes for a melee blow, a splash for a thrown item.
#include "content/hud/HudContent.h"
#include "content/hud/HudLook.h"
#include "content/hud/HudSprites.h"
#include "effect/Auto_Destroy_Script.h"
#include "engine/core/ConstructionScope.h"
#include "engine/ui/CanvasGroup.h"
#include "gameplay/HUD_FADE_Script.h"

#include <string>

namespace content {
namespace {

// A full-screen layer that takes no touch, with the mark at place; it pops in, holds, fades and
// removes itself. Without the HUD sheet the mark is a flat tint of the same size.
engine::GameObject* BuildHitMark(engine::Transform* parent, const char* name, const char* sprite,
                                 const hud::Place& place, engine::Color flat) {
    const engine::ConstructionScope building;
    engine::GameObject* root = hud::MakeStretch(name, parent);
    root->AddComponent<engine::CanvasGroup>();
    engine::Image* mark = hud::MakeImage(std::string(name) + "_Mark", &root->transform(), place, flat);
    if (hud::ApplySkin(*mark, sprite)) {
        mark->color = engine::Color::white();
    }
    auto* show = root->AddComponent<HUD_FADE_Script>();
    show->Pop_Scale = 1.15f;
    show->Pop_Time = 0.08f;
    show->Hold_Time = 0.3f;
    show->Fade_Time = kHitMarkLife - 0.08f - 0.3f;
    root->AddComponent<Auto_Destroy_Script>()->Auto_Destroy_Time = kHitMarkLife;
    return root;
}

}  // namespace

engine::GameObject* BuildClawEffect(engine::Transform* parent) {
    // Across the middle, a little right of the aim, where a blow from in front lands.
    return BuildHitMark(parent, "Effect_UI_Claw", hud::sprite::HitClaw,
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {140, 10}, {460, 460}}, {0.7f, 0.05f, 0.04f, 0.5f});
}

engine::GameObject* BuildSplashEffect(engine::Transform* parent) {
    return BuildHitMark(parent, "Effect_UI_Splash", hud::sprite::HitSplash,
                        {{0.5f, 0.5f}, {0.5f, 0.5f}, {-170, 60}, {420, 420}}, {0.4f, 0.5f, 0.1f, 0.5f});
}

}  // namespace content
