// The note pop-up: a message with OK, Yes and No buttons and an optional target for the answer.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

#include <string_view>

// Its buttons send "Button_Up_Event" with their object name to the pop-up (the button relay). "Yes"
// sends "Note_Popup_Button_Event" to the target first; every answer closes the pop-up, and the back
// key answers "No".
class NOTE_POPUP_Panel_Script : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Note_Text;
    // Null: the pop-up only informs, any button closes it.
    engine::Ref<engine::Transform> SendMessage_Transform;

    void Button_Event(std::string_view name);

    // Makes the pop-up template `folder`/`name` on top of its canvas, answering to sendTo; null
    // (logged, the broken copy removed) when the template carries no pop-up script.
    static NOTE_POPUP_Panel_Script* Open(std::string_view folder, std::string_view name,
                                         engine::Transform* sendTo);

protected:
    void Awake() override;
    void Update() override;

private:
    bool answered = false;
};
