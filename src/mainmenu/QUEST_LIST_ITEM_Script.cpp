// One quest card: its two buttons are handed to the quest panel with the card's name.
#include "mainmenu/QUEST_LIST_ITEM_Script.h"

#include "common/Button_Script.h"
#include "engine/ui/Button.h"
#include "mainmenu/QUEST_UI_Script.h"

#include <string>

// Passes presses from one card up to the quest panel, adding the card's object name because that
// name is the panel's key for the quest. The card decides nothing about rewards itself, and
// without a living panel a press is dropped.
void QUEST_LIST_ITEM_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void QUEST_LIST_ITEM_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    ::QUEST_UI_Script* panel = Quest_UI_Script.Get();
    if (panel == nullptr) {
        return;
    }
    if (Button_OJ_Name == Reward_Button_Name) {
        panel->List_Item_In_Button_Event(gameObject().name());
    } else if (Button_OJ_Name == Ad_Reward_Button_Name) {
        panel->List_Item_In_Ad_Button_Event(gameObject().name());
    }
}

void QUEST_LIST_ITEM_Script::Reward_Button_View(bool view) {
    engine::Image* image = Reward_Button_Img.Get();
    if (image == nullptr) {
        return;
    }
    image->gameObject().SetActive(view);
    // The button may be absent; where it exists, its interactable flag follows the visibility.
    if (auto* button = image->gameObject().GetComponent<engine::Button>()) {
        button->interactable = view;
    }
}
