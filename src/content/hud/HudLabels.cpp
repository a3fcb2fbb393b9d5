// The floating labels made during play: the damage number and the bullet-purchase label.
#include "content/hud/HudContent.h"
#include "content/hud/HudLook.h"
#include "engine/core/ConstructionScope.h"
#include "gameplay/BULLET_BUY_NUM_Script.h"
#include "gameplay/DAMAGE_NUM_Script.h"

namespace content {

engine::GameObject* BuildDamageNum(engine::Transform* parent) {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    engine::Text* label =
        hud::MakeLabel("Damage_Num_OJ", parent, {{0, 0}, {0.5f, 0.5f}, {0, 0}, {200, 50}}, "", 36);
    auto* script = label->gameObject().AddComponent<DAMAGE_NUM_Script>();
    script->Damage_Num = label;
    return &label->gameObject();
}

engine::GameObject* BuildBulletBuyNum(engine::Transform* parent) {
    // Awake runs once the whole tree is built, also when a caller builds it outside a scene factory.
    const engine::ConstructionScope building;
    engine::GameObject* root =
        hud::MakeRect("Bullet_Buy_Num", parent, {{0, 0}, {0.5f, 0.5f}, {0, 0}, {180, 48}});
    auto* script = root->AddComponent<BULLET_BUY_NUM_Script>();
    script->Icon_Image = hud::MakeImage("Icon_Image", &root->transform(),
                                        {{0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40}}, engine::Color::white());
    script->Num_Text =
        hud::MakeLabel("Num_Text", &root->transform(), {{0, 0.5f}, {0, 0.5f}, {46, 0}, {134, 48}}, "", 32,
                       engine::TextAnchor::MiddleLeft);
    script->Num_Text->color = hud::kAccent;
    return root;
}

}  // namespace content
