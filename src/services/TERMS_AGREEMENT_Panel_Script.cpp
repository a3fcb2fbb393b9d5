// The terms agreement screen's buttons and back key.
#include "services/TERMS_AGREEMENT_Panel_Script.h"

#include "common/Button_Script.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

// Funnels two inputs into one answer: button names from the listener set up in Awake, and Escape
// polled in Update, both end in Button_Up_Event. There the answered flag lets a single Agree or
// Disagree through to its callback, and every later name is ignored, the notification switch
// included. Agreed receives the choice as it stands at that moment.
void TERMS_AGREEMENT_Panel_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void TERMS_AGREEMENT_Panel_Script::Show(const std::string& title, bool notification_) {
    notification = notification_;
    if (engine::Text* label = Title_Text.Get()) {
        label->text = title;
    }
    if (engine::GameObject* mark = Notification_On_Mark.Get()) {
        mark->SetActive(notification);
    }
}

void TERMS_AGREEMENT_Panel_Script::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Button_Up_Event("Disagree_Button");
    }
}

void TERMS_AGREEMENT_Panel_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (answered) {
        return;
    }
    if (Button_OJ_Name == "Notification_Button") {
        Show(Title_Text ? Title_Text->text : std::string(), !notification);
    } else if (Button_OJ_Name == "Agree_Button") {
        // Set before the callback runs, so a click or Escape arriving during it is already
        // ignored.
        answered = true;
        if (Agreed) {
            Agreed(notification);
        }
    } else if (Button_OJ_Name == "Disagree_Button") {
        answered = true;
        if (Disagreed) {
            Disagreed();
        }
    }
}
