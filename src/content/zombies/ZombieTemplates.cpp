// The enemy templates ("2_Char_Prefab/<kind>") and the enemy hit-point bar, registered by resource path.
#include "content/zombies/ZombieTemplates.h"

#include "content/zombies/ZombieBody.h"
#include "content/zombies/ZombieLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {
namespace {

using engine::GameObject;

// Canvas units at the reference resolution; the enemy scales the bar with distance.
constexpr engine::Vector2 kBarSize{90, 12};
// Registers a builder for each listed enemy kind and one for the hit-point bar under their
// resource paths. RegisterZombieTemplates walks ZombieTemplateKinds, looks each kind up once and
// stores the look in its builder, so creating an enemy later needs no second lookup. The bar is a
// dark frame with a coloured fill as its child.
constexpr float kBarBorder = 2;

GameObject* BuildHpBar(engine::Transform* parent) {
    GameObject* bar = GameObject::CreateWith<engine::RectTransform>("Zombie_HP_Bar", parent);
    auto& frame = static_cast<engine::RectTransform&>(bar->transform());
    frame.SetSizeDelta(kBarSize);
    bar->AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.06f, 0.75f};

    GameObject* fill = GameObject::CreateWith<engine::RectTransform>("fill", &bar->transform());
    auto& fillRect = static_cast<engine::RectTransform&>(fill->transform());
    fillRect.SetAnchors({0, 0}, {1, 1});
    // With the anchors at the parent's corners the size is relative to the frame: 90 x 12 less 2
    // on each side leaves 86 x 8.
    fillRect.SetSizeDelta({-2 * kBarBorder, -2 * kBarBorder});
    auto* image = fill->AddComponent<engine::Image>();
    image->color = {0.85f, 0.16f, 0.10f, 1};
    // Filling from the left makes the bar shorten towards its left end.
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    image->fillOrigin = engine::Image::FillOrigin::Left;
    return bar;
}

}  // namespace

const std::vector<int>& ZombieTemplateKinds() {
    static const std::vector<int> kinds = {30000, 30001, 30002, 30003, 30004, 30005, 30006, 30007,
                                           31000, 31001, 31002, 31003, 32000, 32001, 33000, 34000,
                                           34001, 34002, 35000, 35001, 35002, 35003};
    return kinds;
}

std::string ZombieTemplatePath(int kind) {
    return kZombieTemplateFolder + std::to_string(kind);
}

void RegisterZombieTemplates() {
    for (int kind : ZombieTemplateKinds()) {
        // Each listed kind must have a look, since dereferencing an empty optional is undefined;
        // add the look before listing a new kind.
        const ZombieLook look = *FindZombieLook(kind);
        const std::string name = std::to_string(kind);
        // The look and name are captured by value because both locals end with this pass of the
        // loop.
        engine::Resources::RegisterTemplate(
            ZombieTemplatePath(kind),
            [look, name](engine::Transform* parent) { return BuildZombie(look, name, parent); });
    }
    engine::Resources::RegisterTemplate(kZombieHpBarTemplate, BuildHpBar);
}

}  // namespace content
