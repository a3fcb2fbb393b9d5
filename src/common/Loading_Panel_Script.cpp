// The loading panel shown during a scene change.
#include "common/Loading_Panel_Script.h"

void Loading_Panel_Script::Set_Progress_Text(const std::string& text) {
    if (engine::Text* shown = Progress_Text.Get()) {
        shown->text = text;
    }
}
