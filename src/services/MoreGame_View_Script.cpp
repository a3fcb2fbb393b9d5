// The cross-promotion view: its lines, and the close button (also the back key) that runs the close action.
#include "services/MoreGame_View_Script.h"

#include "common/Button_Script.h"
#include "engine/core/GameObject.h"

// Fills a fixed set of text slots from the given lines and closes itself once on its button. The
// owner calls View_Init and sets Close_Action after creation; the press then consumes that action.
MoreGame_View_Script::MoreGame_View_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void MoreGame_View_Script::View_Init(const std::vector<std::pair<std::string, std::string>>& lines) {
    // The slots set the limit: with five slots and three lines the last two are blanked, and lines
    // beyond the slots are dropped.
    for (std::size_t i = 0; i < Title_Text.size(); ++i) {
        engine::Text* title = Title_Text[i].Get();
        engine::Text* note = i < Note_Text.size() ? Note_Text[i].Get() : nullptr;
        const bool used = i < lines.size();
        if (title != nullptr) {
            title->text = used ? lines[i].first : std::string();
        }
        if (note != nullptr) {
            note->text = used ? lines[i].second : std::string();
        }
    }
}

void MoreGame_View_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (closing || Button_OJ_Name != "MoreGame_Close_Button") {
        return;
    }
    closing = true;
    // Taken out before destruction is requested, so the action runs from a local and not from a
    // member of the view.
    std::function<void()> action = std::move(Close_Action);
    engine::Destroy(&gameObject());
    if (action) {
        action();
    }
}
