// The notice that an advertisement could not be shown; OK (or the back key) closes it.
#include "services/AD_FAIL_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

#include <string>

// Builds the failure notice from its template and closes it once, with the button's message and
// the Escape key both leading to Button_Event.
AD_FAIL_Panel_Script* AD_FAIL_Panel_Script::AD_FAIL_Panel_Panel_View() {
    engine::Transform* made = Link_Script::i().Prefab_Load(Template_Path, Template_Name);
    if (made == nullptr) {
        return nullptr;
    }
    auto* panel = made->gameObject().GetComponent<AD_FAIL_Panel_Script>();
    // Without the script nothing here would answer OK or Escape, so the copy is destroyed rather
    // than left on screen.
    if (panel == nullptr) {
        engine::Log::Error("AD_FAIL_Panel has no panel script; it is removed");
        engine::Destroy(&made->gameObject());
        return nullptr;
    }
    made->SetAsLastSibling();
    return panel;
}

void AD_FAIL_Panel_Script::Awake() {
    OnMessage(Button_Script::Button_Up_Event, [this](const engine::MessageArg& arg) {
        // The argument is a variant; one that holds no string is ignored.
        if (const auto* name = std::get_if<std::string>(&arg)) {
            Button_Event(*name);
        }
    });
}

void AD_FAIL_Panel_Script::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Button_Event("OK_Button");
    }
}

void AD_FAIL_Panel_Script::Button_Event(std::string_view name) {
    if (closed || name != "OK_Button") {
        return;
    }
    // Set before Destroy, so an OK message and an Escape press close together request one
    // destruction.
    closed = true;
    engine::Destroy(&gameObject());
}
