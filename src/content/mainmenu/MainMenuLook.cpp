// The main menu's shared widget helpers: labelled buttons and dimmed pop-up boxes.
#include "content/mainmenu/MainMenuLook.h"

#include "engine/core/Transform.h"

namespace content::menu {

// Provides the pieces the menu layouts share: a button with a label over its full size, a lookup
// for that label, and a hidden pop-up with a box to fill. LabelledButton and ButtonText rest on
// one naming rule, the button's name plus "_Text", so a button renamed after it is made no longer
// finds its label. Popup returns the full-screen object and hands out the box through its last
// parameter, which must point to a variable.
engine::GameObject* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                                   engine::GameObject* panel, engine::Color colour, int textIndex,
                                   int fontSize, int soundIndex) {
    engine::GameObject* button = hud::MakeButton(name, parent, place, panel, colour, soundIndex);
    // The label copies the size the button has now, so resizing the button later leaves the label
    // as it was.
    const engine::Vector2 size = hud::RectOf(*button).sizeDelta();
    const Place fill{kCentre, kCentre, {0, 0}, size};
    // A negative index gives an empty label for wording that code writes later.
    engine::Text* label =
        textIndex >= 0 ? hud::MakeTextLabel(name + "_Text", &button->transform(), fill, textIndex, fontSize)
                       : hud::MakeLabel(name + "_Text", &button->transform(), fill, "", fontSize);
    if (colour == hud::kAccent) {
        hud::MakeDark(*label);
    }
    return button;
}

engine::Text* ButtonText(engine::GameObject& button) {
    // Gives null when the button has no child of that name, so callers with other buttons must
    // check.
    engine::Transform* label = button.transform().Find(button.name() + "_Text");
    return label != nullptr ? label->gameObject().GetComponent<engine::Text>() : nullptr;
}

engine::GameObject* Popup(const std::string& name, engine::Transform* parent, engine::Vector2 boxSize,
                          engine::Transform** box) {
    engine::GameObject* panel = hud::MakeStretch(name, parent);
    auto* dimmer = panel->AddComponent<engine::Image>();
    dimmer->color = hud::kDimmer;
    engine::Image* frame = hud::MakeImage(name + "_Box", &panel->transform(),
                                          {kCentre, kCentre, {0, 0}, boxSize}, hud::kPanel, true);
    hud::ApplySkin(*frame, hud::SkinFor(hud::kPanel));
    *box = &frame->transform();
    // Hidden at once; callers go on filling the box while it is inactive.
    panel->SetActive(false);
    return panel;
}

}  // namespace content::menu
