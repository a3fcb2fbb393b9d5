// The screens of our game-services provider: answers and closing.
#include "services/GAME_SERVICE_Panel_Script.h"

#include "common/Button_Script.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

#include <utility>

// Turns button releases and the back key into one yes-or-no answer. Both paths end in Close, which
// destroys the panel and reports through Answered at most once.
void GAME_SERVICE_Panel_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void GAME_SERVICE_Panel_Script::Update() {
    // Only the front-most panel takes the back key; everything under it waits.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && transform().parent() != nullptr &&
        transform().GetSiblingIndex() == transform().parent()->childCount() - 1) {
        Close(false);
    }
}

void GAME_SERVICE_Panel_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Sign_In_Button") {
        Close(true);
    } else if (Button_OJ_Name == "Sign_In_Cancel_Button" || Button_OJ_Name == "Close_Button") {
        Close(false);
    }
}

// A second press in the same frame finds closed set and does nothing. Answered is moved to a local
// first, so the report no longer depends on the panel, whose destruction is requested before the
// callback runs.
void GAME_SERVICE_Panel_Script::Close(bool answer) {
    if (closed) {
        return;
    }
    closed = true;
    std::function<void(bool)> report = std::move(Answered);
    Answered = nullptr;
    engine::Destroy(&gameObject());
    if (report) {
        report(answer);
    }
}
