// The title panel: the game's name and version, and the "LOADING" note that grows while it shows.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

class MAINMENU_Script;

class TITLE_UI_Script : public engine::Behaviour {
public:
    TITLE_UI_Script();

    engine::Ref<::MAINMENU_Script> MainMenu_Script;
    // Set by the layout.
    engine::Ref<engine::Text> Version_Text;
    engine::Ref<engine::Text> Note_Text;

    void Note_Text_Set(std::string text);
    std::string Note_Text_Get() const;

protected:
    void Awake() override;
};
