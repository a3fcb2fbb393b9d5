// The button relay: turns a UI button's press and release into named messages to its panel.
#include "common/Button_Script.h"

#include <utility>
#include <variant>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "sound/SoundManager.h"

// A message whose argument is not a string is dropped without calling handler. The handler is
// moved into the registered callback and lives as long as that does.
void Button_Script::Listen(engine::Behaviour& panel, const char* message,
                           std::function<void(const std::string&)> handler) {
    panel.OnMessage(message, [handler = std::move(handler)](const engine::MessageArg& arg) {
        if (const auto* name = std::get_if<std::string>(&arg)) {
            handler(*name);
        }
    });
}

// The flag tells a later Awake not to put the object's name back over this one.
void Button_Script::Change_OJ_Name(std::string Change_Name) {
    Report_Name = std::move(Change_Name);
    Name_Changed = true;
}

void Button_Script::Awake() {
    if (!Name_Changed) {
        Report_Name = gameObject().name();
    }
    Connect();
}

void Button_Script::Start() {
    Connect();
    // Awake stays silent about a missing button because this second attempt may still find one.
    if (!Connected_Button) {
        engine::Log::Warning("Button_Script on " + name() + ": no button on the object");
    }
}

void Button_Script::OnDestroy() {
    // The button may outlive this relay (a component destroyed alone); it must not call back.
    if (engine::Button* button = Connected_Button.Get()) {
        button->onPress.RemoveListener(Press_Listener);
        button->onRelease.RemoveListener(Release_Listener);
    }
    Connected_Button.Reset();
}

void Button_Script::Connect() {
    // A second pair of listeners would report each press twice, and Connect runs from both Awake
    // and Start.
    if (Connected_Button) {
        return;
    }
    engine::Button* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        return;
    }
    Connected_Button = button;
    // The callbacks hold a bare this, so the listener numbers are kept for OnDestroy to remove
    // them.
    Press_Listener = button->onPress.AddListener([this] { Button_Down(); });
    Release_Listener = button->onRelease.AddListener([this] { Button_Up(); });
}

void Button_Script::Button_Down() {
    // A disabled relay stays subscribed to the button, so it has to hold its messages and sound
    // back here.
    if (!isActiveAndEnabled()) {
        return;
    }
    // Without a panel the message is skipped, but the click sound still plays.
    if (engine::GameObject* panel = Target_Panel.Get()) {
        panel->SendMessage(Button_Down_Event, Report_Name);
    }
    if (Sound_Button_Type == SOUND_BUTTON_TYPE::DOWN_EVENT) {
        Click_Sound();
    }
}

void Button_Script::Button_Up() {
    if (!isActiveAndEnabled()) {
        return;
    }
    if (engine::GameObject* panel = Target_Panel.Get()) {
        panel->SendMessage(Button_Up_Event, Report_Name);
    }
    // NO_SOUND matches neither this test nor the one in Button_Down, which is what keeps it
    // silent.
    if (Sound_Button_Type == SOUND_BUTTON_TYPE::UP_EVENT) {
        Click_Sound();
    }
}

void Button_Script::Click_Sound() const {
    SoundManager& manager = SoundManager::i();
    manager.Sound_One_Play(manager.Audio_Source_Effect.Get(), Sound_Index);
}
