// The note pop-up and its answers.
#include "common/NOTE_POPUP_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

// Makes a note pop-up and turns its buttons and the back key into a single answer. Open loads the
// template and sets the target; Awake and Update then feed button names into Button_Event, which
// tells the target on "Yes" and destroys the pop-up. The answered flag, once set, blocks further
// input.
void NOTE_POPUP_Panel_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Event(name); });
}

void NOTE_POPUP_Panel_Script::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Button_Event("No_Button");
    }
}

// A name other than the three known ones is ignored and leaves the pop-up open for a real answer.
void NOTE_POPUP_Panel_Script::Button_Event(std::string_view name) {
    // The destroy is deferred to the end of the frame: a second press in the same frame (or the back
    // key with a button) must not answer twice.
    if (answered) {
        return;
    }
    if (name == "Yes_Button") {
        // Set before the message goes out, so a target that causes another press while handling it
        // cannot answer twice.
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

NOTE_POPUP_Panel_Script* NOTE_POPUP_Panel_Script::Open(std::string_view folder, std::string_view name,
                                                       engine::Transform* sendTo) {
    engine::Transform* made = Link_Script::i().Prefab_Load(folder, name);
    if (made == nullptr) {
        return nullptr;
    }
    auto* popup = made->gameObject().GetComponent<NOTE_POPUP_Panel_Script>();
    if (popup == nullptr) {
        engine::Log::Error(std::string(name) + " has no note pop-up script; it is removed");
        engine::Destroy(&made->gameObject());
        return nullptr;
    }
    // The target is stored before the pop-up is activated, so it is in place for the first answer.
    popup->SendMessage_Transform = sendTo;
    made->gameObject().SetActive(true);
    made->SetAsLastSibling();
    return popup;
}
