// The title panel: version on creation; a touch of its button panel leaves the title for the menu.
#include "mainmenu/TITLE_UI_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"

TITLE_UI_Script::TITLE_UI_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event, [this](const std::string& name) {
        if (name == "Button_Panel") {
            if (MAINMENU_Script* menu = MainMenu_Script.Get()) {
                menu->Title_Panel_Button_Event();
            }
        }
    });
}

void TITLE_UI_Script::Awake() {
    MainMenu_Script = MAINMENU_Script::Find();
    hud::Write(Version_Text, Link_Script::i().Game_Version);
}

void TITLE_UI_Script::Note_Text_Set(std::string text) {
    hud::Write(Note_Text, std::move(text));
}

std::string TITLE_UI_Script::Note_Text_Get() const {
    const engine::Text* note = Note_Text.Get();
    return note != nullptr ? note->text : std::string();
}
