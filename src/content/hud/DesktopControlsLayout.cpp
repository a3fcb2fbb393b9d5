// The desktop shortcuts on a built control panel, with the small key hints on its buttons.
#include "content/hud/DesktopControlsLayout.h"

#include "content/hud/HudLook.h"
#include "engine/core/Transform.h"
#include "gameplay/DesktopControls.h"
#include "gameplay/GameplayNames.h"

#include <string>
#include <string_view>

namespace content {
namespace {

struct Hint {
    std::string_view button;
    const char* keys;  // key names stay as printed on the keyboard in every language
    int fontSize;
    float lift;  // above the button's bottom edge, clear of its rim
};

const Hint Hints[] = {
    {GameplayNames::Shot_Button, "SPACE", 20, 24},
    {GameplayNames::Reload_Button, "R", 18, 6},
    {GameplayNames::Grenade_Button, "G", 18, 6},
    {GameplayNames::Weapon_Change_Button, "Q", 18, 6},
};

engine::GameObject* Find_Under(const engine::Transform& under, std::string_view name) {
    engine::Transform* found = under.FindDescendant(name);
    return found != nullptr ? &found->gameObject() : nullptr;
}

}  // namespace

void AddDesktopControls(engine::GameObject* controlPanel) {
    auto* controls = controlPanel->AddComponent<DesktopControls>();
    for (const Hint& hint : Hints) {
        engine::GameObject* button = Find_Under(controlPanel->transform(), hint.button);
        if (button == nullptr) {
            continue;
        }
        // Along the bottom edge, under the button's own wording, dimmer than it.
        const float width = hud::RectOf(*button).sizeDelta().x - 8;
        engine::Text* label = hud::MakeLabel(
            std::string(hint.button) + "_Key_Hint", &button->transform(),
            {{0.5f, 0}, {0.5f, 0}, {0, hint.lift}, {width, static_cast<float>(hint.fontSize) + 4}}, hint.keys,
            hint.fontSize);
        label->color = {hud::kTextColour.r, hud::kTextColour.g, hud::kTextColour.b, 0.55f};
        label->gameObject().SetActive(false);
        controls->Key_Hints.emplace_back(&label->gameObject());
    }
}

}  // namespace content
