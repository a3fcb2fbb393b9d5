// The terms agreement screen: the terms, the notification choice, agree and disagree.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

// "Agree_Button" and "Disagree_Button" answer once; "Notification_Button" switches the
// notification choice. The back key counts as disagreeing, as leaving the screen does on a phone.
class TERMS_AGREEMENT_Panel_Script : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::Text> Title_Text;
    engine::Ref<engine::GameObject> Notification_On_Mark;

    std::function<void(bool notification)> Agreed;
    std::function<void()> Disagreed;

    void Show(const std::string& title, bool notification);
    void Button_Up_Event(std::string_view Button_OJ_Name);
    bool Notification() const { return notification; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool notification = true;
    bool answered = false;
};
