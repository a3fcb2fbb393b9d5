// The accessibility page: its choices, the control capture and leaving the page.
#include "mainmenu/ACCESSIBILITY_UI_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

#include <charconv>

namespace {

// Edits the accessibility options held by Link_Script and redraws the page from them, so the page
// keeps no copy of its own. Button names arrive through the listener set in Awake; Button_Up_Event
// either changes an option at once or starts waiting for a key or pad button. While such a wait is
// on, Update polls the input each frame, stores the first match and ends the wait. The options are
// saved only when the page is left with its back button.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) {
        target->text = text;
    }
}

// The k of "<prefix>k)", or -1.
int Index_After(std::string_view name, std::string_view prefix, int count) {
    if (!name.starts_with(prefix) || !name.ends_with(")")) {
        return -1;
    }
    // The name starts with a prefix ending in "(" and ends with ")", so it is at least one
    // character longer than the prefix and the length cannot go below zero. "Key_Button (2)"
    // leaves "2".
    const std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - 1);
    int index = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The digits must be used up entirely, so "2x" and an empty pair of brackets both give -1. The
    // range check lets callers use the result as an array index directly.
    return error == std::errc() && end == digits.data() + digits.size() && index >= 0 && index < count ? index
                                                                                                       : -1;
}

}  // namespace

void ACCESSIBILITY_UI_Script::Awake() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void ACCESSIBILITY_UI_Script::Accessibility_UI_Init() {
    // A wait left over from an earlier showing must not grab the first key pressed on the reopened
    // page.
    Cancel_Capture();
    Refresh();
}

void ACCESSIBILITY_UI_Script::Refresh() {
    const ACCESSIBILITY_OPTION& options = Link_Script::i().Accessibility;
    for (int size = 0; size < static_cast<int>(Text_Size_Mark.size()); ++size) {
        Show(Text_Size_Mark[size], options.Text_Size == size);
    }
    Show(Color_Blind_On_Mark, options.Color_Blind);
    Show(Color_Blind_Off_Mark, !options.Color_Blind);
    Show(Fire_Toggle_Mark, options.Fire_Toggle);
    Show(Fire_Hold_Mark, !options.Fire_Toggle);
    Show(Left_Handed_On_Mark, options.Left_Handed);
    Show(Left_Handed_Off_Mark, !options.Left_Handed);
    Show(Shake_On_Mark, options.Screen_Shake);
    Show(Shake_Off_Mark, !options.Screen_Shake);
    Link_Script& link = Link_Script::i();
    for (int action = 0; action < ACCESSIBILITY_OPTION::Action_Count; ++action) {
        // captureAction is -1 when nothing is awaited and so matches no action; otherwise exactly
        // one label, key or pad, shows the waiting text.
        const bool waitingKey = captureAction == action && !capturePad;
        const bool waitingPad = captureAction == action && capturePad;
        Write(Key_Text[action], waitingKey ? link.Text_Data(Text_Key_Wait)
                                           : ACCESSIBILITY_OPTION::Key_Name(options.Keys[action][0]));
        Write(Pad_Text[action], waitingPad
                                    ? link.Text_Data(Text_Pad_Wait)
                                    : ACCESSIBILITY_OPTION::Pad_Button_Name(options.Pad_Buttons[action]));
    }
}

void ACCESSIBILITY_UI_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    Link_Script& link = Link_Script::i();
    ACCESSIBILITY_OPTION& options = link.Accessibility;
    const std::string_view name = Button_OJ_Name;
    if (const int size = Index_After(name, "Text_Size_Button (", 3); size >= 0) {
        options.Text_Size = size;
        // Text size is the one choice here that has to be applied beyond this page; the others
        // just set their option.
        link.Accessibility_Apply();
    } else if (name == "Color_Blind_On_Button" || name == "Color_Blind_Off_Button") {
        options.Color_Blind = name == "Color_Blind_On_Button";
    } else if (name == "Fire_Hold_Button" || name == "Fire_Toggle_Button") {
        options.Fire_Toggle = name == "Fire_Toggle_Button";
    } else if (name == "Left_Handed_On_Button" || name == "Left_Handed_Off_Button") {
        options.Left_Handed = name == "Left_Handed_On_Button";
    } else if (name == "Shake_On_Button" || name == "Shake_Off_Button") {
        options.Screen_Shake = name == "Shake_On_Button";
    } else if (const int key = Index_After(name, "Key_Button (", ACCESSIBILITY_OPTION::Action_Count);
               key >= 0) {
        // Pressing another control button during a wait simply moves the wait there. Both fields
        // are set together because capturePad decides which kind of input is taken.
        captureAction = key;
        capturePad = false;
    } else if (const int pad = Index_After(name, "Pad_Button (", ACCESSIBILITY_OPTION::Action_Count);
               pad >= 0) {
        captureAction = pad;
        capturePad = true;
    } else if (name == "Reset_Controls_Button") {
        // The wait ends before the reset, so a later key press cannot overwrite a restored
        // default.
        Cancel_Capture();
        options.Reset_Controls();
    } else if (name == "Accessibility_Back_Button") {
        Cancel_Capture();
        link.Option_Data_Save();
        gameObject().SetActive(false);
        // The page is now hidden, so the redraw at the end is skipped.
        return;
    } else {
        return;
    }
    Refresh();
}

void ACCESSIBILITY_UI_Script::Cancel_Capture() {
    // A value of -1 alone means idle; capturePad may keep its old value because it is read only
    // together with a valid action.
    captureAction = -1;
    Refresh();
}

void ACCESSIBILITY_UI_Script::Update() {
    if (Capturing()) {
        Capture_Operation();
    }
}

void ACCESSIBILITY_UI_Script::Capture_Operation() {
    // The back key is the phone's and the page's; it cancels the wait instead of being taken.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        Cancel_Capture();
        return;
    }
    ACCESSIBILITY_OPTION& options = Link_Script::i().Accessibility;
    if (!capturePad) {
        // The scan starts at Space, so key codes ordered before it are never taken. If several
        // keys go down in one frame, the lowest code wins.
        for (int code = static_cast<int>(engine::KeyCode::Space);
             code < static_cast<int>(engine::KeyCode::Count); ++code) {
            if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>(code))) {
                options.Set_Key(captureAction, static_cast<engine::KeyCode>(code));
                // This must follow Set_Key, since it resets captureAction, which names the action
                // being bound.
                Cancel_Capture();
                return;
            }
        }
        // Pad buttons are ignored while a key is awaited; in the loop below only pad buttons
        // count, apart from the back key handled above.
        return;
    }
    for (int code = 0; code < static_cast<int>(engine::GamepadButton::Count); ++code) {
        if (engine::Input::GetGamepadButtonDown(static_cast<engine::GamepadButton>(code))) {
            options.Set_Pad_Button(captureAction, static_cast<engine::GamepadButton>(code));
            Cancel_Capture();
            return;
        }
    }
}
