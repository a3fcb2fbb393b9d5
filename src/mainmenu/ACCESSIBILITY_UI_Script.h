// The option panel's second page: text size, colour-blind aids, fire mode, left-handed layout,
// screen shake, and the keys and pad buttons of the HUD's actions.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <string_view>

#include "common/ACCESSIBILITY_OPTION.h"

namespace engine {
class Text;
}

// Changes are shown at once (the text size on every canvas) and saved with the options when the
// page is left. "Key_Button (k)" and "Pad_Button (k)" wait for the next key or pad button for
// action k; the back key cancels the wait.
class ACCESSIBILITY_UI_Script : public engine::Behaviour {
public:
    static constexpr int Text_Key_Wait = 3908, Text_Pad_Wait = 3909;

    // Set by the template: the marks of the chosen settings and the labels of the controls.
    std::array<engine::Ref<engine::GameObject>, 3> Text_Size_Mark;
    engine::Ref<engine::GameObject> Color_Blind_On_Mark, Color_Blind_Off_Mark;
    engine::Ref<engine::GameObject> Fire_Hold_Mark, Fire_Toggle_Mark;
    engine::Ref<engine::GameObject> Left_Handed_On_Mark, Left_Handed_Off_Mark;
    engine::Ref<engine::GameObject> Shake_On_Mark, Shake_Off_Mark;
    std::array<engine::Ref<engine::Text>, ACCESSIBILITY_OPTION::Action_Count> Key_Text;
    std::array<engine::Ref<engine::Text>, ACCESSIBILITY_OPTION::Action_Count> Pad_Text;

    void Accessibility_UI_Init();
    void Button_Up_Event(std::string_view Button_OJ_Name);
    // True while a key or pad button is awaited.
    bool Capturing() const { return captureAction >= 0; }
    void Cancel_Capture();

protected:
    void Awake() override;
    void Update() override;

private:
    void Refresh();
    void Capture_Operation();

    int captureAction = -1;
    bool capturePad = false;
};
