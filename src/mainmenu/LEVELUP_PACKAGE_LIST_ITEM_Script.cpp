// One step card of the level-up package screen: its claim button goes to the screen with its name.
#include "mainmenu/LEVELUP_PACKAGE_LIST_ITEM_Script.h"

#include "common/Button_Script.h"
#include "engine/ui/Button.h"
#include "mainmenu/LEVELUP_PACKAGE_Script.h"

#include <string>

// Passes a press of the card's claim button up to the screen and shows or hides that button on the
// screen's order. Awake subscribes to the button relay, and the handler ignores names other than
// the claim button's.
void LEVELUP_PACKAGE_LIST_ITEM_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void LEVELUP_PACKAGE_LIST_ITEM_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name != Reward_Button_Name) {
        return;
    }
    if (::LEVELUP_PACKAGE_Script* screen = LevelUp_Package_UI_Script.Get()) {
        // The object name doubles as the key of the screen's card map, so renaming the object
        // would make the screen's lookup fail.
        screen->List_Item_In_Button_Event(gameObject().name());
    }
}

void LEVELUP_PACKAGE_LIST_ITEM_Script::Reward_Button_View(bool view) {
    engine::Image* image = Reward_Button_Img.Get();
    if (image == nullptr) {
        return;
    }
    image->gameObject().SetActive(view);
    if (auto* button = image->gameObject().GetComponent<engine::Button>()) {
        button->interactable = view;
    }
}
