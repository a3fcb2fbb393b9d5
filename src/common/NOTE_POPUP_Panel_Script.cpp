// The note pop-up and its answers.
#include "common/NOTE_POPUP_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void NOTE_POPUP_Panel_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Event(name); });
}

void NOTE_POPUP_Panel_Script::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Button_Event("No_Button");
    }
}

void NOTE_POPUP_Panel_Script::Button_Event(std::string_view name) {
    // The destroy is deferred to the end of the frame: a second press in the same frame (or the back
    // key with a button) must not answer twice.
    if (answered) {
        return;
    }
    if (name == "Yes_Button") {
        answered = true;
        if (engine::Transform* target = SendMessage_Transform.Get()) {
            target->gameObject().SendMessage(CommonNames::Note_Popup_Button_Event);
        }
        engine::Destroy(&gameObject());
    } else if (name == "OK_Button" || name == "No_Button") {
        answered = true;
        engine::Destroy(&gameObject());
    }
}
