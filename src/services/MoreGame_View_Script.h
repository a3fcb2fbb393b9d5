// The cross-promotion view: one line per title and a close button. The back key is the menu's to
// hear: its wait hides the view, where closing here would reload the menu under it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string_view>
#include <vector>

class MoreGame_View_Script : public engine::Behaviour {
public:
    MoreGame_View_Script();

    // Set by the template: the lines the titles are written into, top to bottom.
    std::vector<engine::Ref<engine::Text>> Title_Text;
    std::vector<engine::Ref<engine::Text>> Note_Text;

    std::function<void()> Close_Action;

    void View_Init(const std::vector<std::pair<std::string, std::string>>& lines);
    void Button_Up_Event(std::string_view Button_OJ_Name);

private:
    bool closing = false;
};
