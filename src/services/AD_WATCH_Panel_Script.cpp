// The watch-an-advertisement confirmation panel: what the ad is for, and Yes or No.
#include "services/AD_WATCH_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"

#include <string>

namespace {

// The game manager has no cache for this panel yet, so the context keeps the newest one.
struct LastPanelSlot : engine::FrameSystem {
    engine::Ref<AD_WATCH_Panel_Script> panel;
};

engine::Ref<AD_WATCH_Panel_Script>& LastPanel() {
    return engine::Context::Current().System<LastPanelSlot>().panel;
}

}  // namespace

AD_WATCH_Panel_Script* AD_WATCH_Panel_Script::Ad_Watch_Panel_View(AD_WATCH_TYPE _Ad_Watch_Type) {
    engine::Transform* made = Link_Script::i().Prefab_Load(Template_Path, Template_Name);
    if (made == nullptr) {
        return nullptr;
    }
    auto* panel = made->gameObject().GetComponent<AD_WATCH_Panel_Script>();
    if (panel == nullptr) {
        engine::Log::Error("AD_Watch_Panel has no panel script; it is removed");
        engine::Destroy(&made->gameObject());
        return nullptr;
    }
    LastPanel() = panel;
    panel->Ad_Watch_Panel_Init(_Ad_Watch_Type);
    return panel;
}

AD_WATCH_Panel_Script* AD_WATCH_Panel_Script::Open_Panel() {
    // A panel answered this frame still counts: its destroy waits for the frame's end, and a
    // screen reading the back key in the same frame must not act on that press too.
    return LastPanel().Get();
}

void AD_WATCH_Panel_Script::Awake() {
    OnMessage(Button_Script::Button_Down_Event, [this](const engine::MessageArg& arg) {
        if (const auto* name = std::get_if<std::string>(&arg)) {
            Button_Event(*name);
        }
    });
}

void AD_WATCH_Panel_Script::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Button_Event("No_Button");
    }
}

void AD_WATCH_Panel_Script::Ad_Watch_Panel_Init(AD_WATCH_TYPE value) {
    Ad_Watch_Type = value;
    Link_Script& link = Link_Script::i();
    std::string note = link.Text_Data(Note_Text_Index);
    if (value == AD_WATCH_TYPE::GRENADE) {
        note += "\n<color=#FFD700>" + link.Text_Data(Grenade_Text_Index) + " x 1</color>";
    }
    if (engine::Text* text = Note_Text.Get()) {
        text->text = note;
    }
    if (value == AD_WATCH_TYPE::RESULT_PANEL || value == AD_WATCH_TYPE::GRENADE) {
        engine::GameObject* owner = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
        GamePlay_Script = owner != nullptr ? owner->GetComponent<GAMEPLAY_Script>() : nullptr;
    } else {
        MainMenu_Script = engine::GameObject::Find(CommonNames::MainMenu_Script_OJ);
    }
    gameObject().SetActive(true);
}

void AD_WATCH_Panel_Script::Button_Event(std::string_view name) {
    // The destroy is deferred to the frame's end: a second press (or the back key with a button)
    // in the same frame must not answer again.
    if (answered || Ad_Watch_Type != AD_WATCH_TYPE::GRENADE) {
        return;
    }
    const bool yes = name == "Yes_Button";
    if (!yes && name != "No_Button") {
        return;
    }
    answered = true;
    if (GAMEPLAY_Script* controller = GamePlay_Script.Get()) {
        if (yes) {
            controller->Grenade_Ad_Start();
        } else {
            controller->Grenade_Ad_Resume();
        }
    }
    engine::Destroy(&gameObject());
}
