// The button relay: turns a UI button's press and release into named messages to its panel.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// When the button's click sound plays; the numbers are set per button in templates.
enum class SOUND_BUTTON_TYPE { UP_EVENT = 0, DOWN_EVENT = 1, NO_SOUND = 2 };

// Sits beside an engine::Button. A press sends "Button_Down_Event" and a release inside the button
// sends "Button_Up_Event" to the target panel, each with the reported name as its one string
// argument; a finger lifted outside the button sends nothing (the button's own rule).
class Button_Script : public engine::Behaviour {
public:
    static constexpr const char* Button_Down_Event = "Button_Down_Event";
    static constexpr const char* Button_Up_Event = "Button_Up_Event";

    // Set by the template.
    engine::Ref<engine::GameObject> Target_Panel;
    SOUND_BUTTON_TYPE Sound_Button_Type = SOUND_BUTTON_TYPE::UP_EVENT;
    int Sound_Index = 0;

    // The button reports Change_Name from now on (list items made at run time). Holds even when
    // called before the button wakes.
    void Change_OJ_Name(std::string Change_Name);
    // The button object's own name until changed.
    const std::string& Button_Name() const { return Report_Name; }

    // Makes panel answer one of the relay's messages (Button_Down_Event or Button_Up_Event) with
    // handler, called with the reported button name.
    static void Listen(engine::Behaviour& panel, const char* message,
                       std::function<void(const std::string&)> handler);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Subscribes to the button on this object; Start tries again for a button added after Awake.
    void Connect();
    void Button_Down();
    void Button_Up();
    void Click_Sound() const;

    std::string Report_Name;
    bool Name_Changed = false;
    engine::Ref<engine::Button> Connected_Button;
    int Press_Listener = 0;
    int Release_Listener = 0;
};
