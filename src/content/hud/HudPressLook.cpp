// Shows a HUD button pressed while a finger holds it: another sprite, or the skin darkened.
#include "content/hud/HudPressLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace content::hud {

void HudPressLook::LateUpdate() {
    const auto* button = gameObject().GetComponent<engine::Button>();
    auto* image = gameObject().GetComponent<engine::Image>();
    const bool pressed = button != nullptr && button->isPressed();
    if (image == nullptr || pressed == shownPressed) {
        return;
    }
    shownPressed = pressed;
    if (!pressedSprite.empty()) {
        image->SetSprite(pressed ? pressedSprite : normalSprite);
        return;
    }
    const float factor = pressed ? pressedShade : 1 / pressedShade;
    image->color.r *= factor;
    image->color.g *= factor;
    image->color.b *= factor;
}

}  // namespace content::hud
