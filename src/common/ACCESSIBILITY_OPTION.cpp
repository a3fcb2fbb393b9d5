// The accessibility settings, their defaults, names and stored form.
#include "common/ACCESSIBILITY_OPTION.h"

#include "common/SAVE_Script.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <vector>

namespace {

using engine::GamepadButton;
using engine::KeyCode;

constexpr const char* kTextSizeKey = "Option_Text_Size";
constexpr const char* kColorBlindKey = "Option_Color_Blind";
constexpr const char* kFireToggleKey = "Option_Fire_Toggle";
constexpr const char* kLeftHandedKey = "Option_Left_Handed";
// Stored as "off", so a profile from before the setting (0) keeps the shake on.
constexpr const char* kShakeOffKey = "Option_Screen_Shake_Off";
// "k1,k2,p" per action, joined by ";": key numbers and the pad button number (-1 for none).
constexpr const char* kControlsKey = "Option_Controls";

// Splits at commas and semicolons alike, so "4,0,-1;7,0,2" gives the six numbers 4, 0, -1, 7, 0, 2
// and the grouping is left to the caller. One piece that is not a whole int makes the entire
// result empty, as does an empty text.
std::vector<int> Numbers(std::string_view text) {
    std::vector<int> numbers;
    size_t start = 0;
    // Reaching text.size() still counts as a piece, so a trailing separator leaves an empty last
    // piece that fails to parse and rejects the text.
    while (start <= text.size()) {
        const size_t end = std::min(text.find_first_of(",;", start), text.size());
        int value = 0;
        const auto [ptr, error] = std::from_chars(text.data() + start, text.data() + end, value);
        // The pointer check catches pieces that only begin with a number, such as "12x", for which
        // from_chars reports no error.
        if (error != std::errc() || ptr != text.data() + end) {
            return {};
        }
        numbers.push_back(value);
        // After the last piece end equals text.size(), so this moves start past it and ends the
        // loop.
        start = end + 1;
    }
    return numbers;
}

}  // namespace

// Rows follow the order of Actions, since an action's index selects its row here.
std::array<std::array<KeyCode, 2>, ACCESSIBILITY_OPTION::Action_Count> ACCESSIBILITY_OPTION::Default_Keys() {
    return {{{KeyCode::Space, KeyCode::LeftControl},
             {KeyCode::R, KeyCode::None},
             {KeyCode::Z, KeyCode::None},
             {KeyCode::Q, KeyCode::Tab},
             {KeyCode::G, KeyCode::None},
             {KeyCode::P, KeyCode::None}}};
}

std::array<std::optional<GamepadButton>, ACCESSIBILITY_OPTION::Action_Count>
ACCESSIBILITY_OPTION::Default_Pad_Buttons() {
    // Fire and zoom sit on the triggers, which are not remapped; they get no face button by default.
    return {std::nullopt,     GamepadButton::X, std::nullopt,
            GamepadButton::Y, GamepadButton::B, GamepadButton::Start};
}

float ACCESSIBILITY_OPTION::Text_Scale() const {
    // Text_Size is a public field, so it is clamped again here: a value of 7 reads index 2, which
    // is 1.5.
    return Text_Scales[std::clamp(Text_Size, 0, static_cast<int>(Text_Scales.size()) - 1)];
}

void ACCESSIBILITY_OPTION::Reset_Controls() {
    Keys = Default_Keys();
    Pad_Buttons = Default_Pad_Buttons();
}

void ACCESSIBILITY_OPTION::Set_Key(int action, KeyCode key) {
    // A refused call leaves every binding as it was; None and Escape cannot be bound.
    if (action < 0 || action >= Action_Count || key == KeyCode::None || key == KeyCode::Escape) {
        return;
    }
    // The key is cleared everywhere before it is assigned, as clearing afterwards would wipe the
    // new binding too. Giving Space to action 1 on the defaults leaves action 0 with None and
    // LeftControl.
    for (auto& keys : Keys) {
        for (KeyCode& bound : keys) {
            if (bound == key) {
                bound = KeyCode::None;
            }
        }
    }
    // Both slots are replaced, so a second key the action had is dropped.
    Keys[action] = {key, KeyCode::None};
}

void ACCESSIBILITY_OPTION::Set_Pad_Button(int action, GamepadButton button) {
    if (action < 0 || action >= Action_Count) {
        return;
    }
    // As with keys, the button is taken from its old holder first, which is left with no button at
    // all.
    for (auto& bound : Pad_Buttons) {
        if (bound == button) {
            bound.reset();
        }
    }
    Pad_Buttons[action] = button;
}

void ACCESSIBILITY_OPTION::Load(SAVE_Script& save) {
    Text_Size = std::clamp(save.Load_INT_Data(kTextSizeKey), 0, static_cast<int>(Text_Scales.size()) - 1);
    Color_Blind = save.Load_INT_Data(kColorBlindKey) != 0;
    Fire_Toggle = save.Load_INT_Data(kFireToggleKey) != 0;
    Left_Handed = save.Load_INT_Data(kLeftHandedKey) != 0;
    Screen_Shake = save.Load_INT_Data(kShakeOffKey) == 0;
    // The defaults go in before the stored text is examined, so each early return below leaves a
    // complete set.
    Reset_Controls();
    // A damaged or foreign value leaves the defaults rather than a half-read set.
    const std::vector<int> numbers = Numbers(save.Load_STRING_Data(kControlsKey));
    // Six actions of three numbers each make 18.
    if (numbers.size() != static_cast<size_t>(Action_Count) * 3) {
        return;
    }
    // All values are checked before any is applied, so a bad one late in the list cannot leave
    // earlier actions changed. The pad numbers pass this key range as well and get their own check
    // below.
    for (int value : numbers) {
        if (value < -1 || value >= static_cast<int>(KeyCode::Count)) {
            return;
        }
    }
    for (int action = 0; action < Action_Count; ++action) {
        const int* entry = &numbers[static_cast<size_t>(action) * 3];
        // -1 passes the range check for the sake of the pad number; in a key position it is raised
        // to 0.
        Keys[action] = {static_cast<KeyCode>(std::max(entry[0], 0)),
                        static_cast<KeyCode>(std::max(entry[1], 0))};
        if (entry[2] >= 0 && entry[2] < static_cast<int>(GamepadButton::Count)) {
            Pad_Buttons[action] = static_cast<GamepadButton>(entry[2]);
        } else {
            Pad_Buttons[action].reset();
        }
    }
}

void ACCESSIBILITY_OPTION::Save(SAVE_Script& save) const {
    save.Save_Set_Data(kTextSizeKey, Text_Size);
    save.Save_Set_Data(kColorBlindKey, Color_Blind ? 1 : 0);
    save.Save_Set_Data(kFireToggleKey, Fire_Toggle ? 1 : 0);
    save.Save_Set_Data(kLeftHandedKey, Left_Handed ? 1 : 0);
    save.Save_Set_Data(kShakeOffKey, Screen_Shake ? 0 : 1);
    std::ostringstream controls;
    for (int action = 0; action < Action_Count; ++action) {
        // The semicolon goes before every action but the first, because Numbers would reject a
        // trailing one and Load would fall back to the defaults.
        controls << (action > 0 ? ";" : "") << static_cast<int>(Keys[action][0]) << ","
                 << static_cast<int>(Keys[action][1]) << ","
                 << (Pad_Buttons[action] ? static_cast<int>(*Pad_Buttons[action]) : -1);
    }
    // The temporary string lives until the call returns, so the view must not be kept beyond it.
    save.Save_Set_Data(kControlsKey, std::string_view(controls.str()));
}

std::string ACCESSIBILITY_OPTION::Key_Name(KeyCode key) {
    const int code = static_cast<int>(key);
    // The three range tests rely on letters, digits and function keys each having consecutive
    // codes.
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return std::string(1, static_cast<char>('A' + (code - static_cast<int>(KeyCode::A))));
    }
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) {
        return std::string(1, static_cast<char>('0' + (code - static_cast<int>(KeyCode::Alpha0))));
    }
    if (key >= KeyCode::F1 && key <= KeyCode::F12) {
        // The offset counts from 0, so F3 is 2 + 1.
        return "F" + std::to_string(code - static_cast<int>(KeyCode::F1) + 1);
    }
    switch (key) {
        case KeyCode::Space:
            return "SPACE";
        case KeyCode::Return:
            return "ENTER";
        case KeyCode::Backspace:
            return "BKSP";
        case KeyCode::Tab:
            return "TAB";
        case KeyCode::LeftArrow:
            return "LEFT";
        case KeyCode::RightArrow:
            return "RIGHT";
        case KeyCode::UpArrow:
            return "UP";
        case KeyCode::DownArrow:
            return "DOWN";
        case KeyCode::LeftControl:
            return "L-CTRL";
        case KeyCode::RightControl:
            return "R-CTRL";
        case KeyCode::LeftShift:
            return "L-SHIFT";
        case KeyCode::RightShift:
            return "R-SHIFT";
        // KeyCode::None ends up here, as does a key without a name above.
        default:
            return "-";
    }
}

std::string ACCESSIBILITY_OPTION::Pad_Button_Name(std::optional<GamepadButton> button) {
    if (!button) {
        return "-";
    }
    // Indexed by the button's number, so the order must match the GamepadButton enumerators.
    static constexpr const char* kNames[] = {"A",  "B",  "X",  "Y",  "BACK", "START", "LB",
                                             "RB", "LS", "RS", "UP", "DOWN", "LEFT",  "RIGHT"};
    const int index = static_cast<int>(*button);
    // A number outside the list reads as "-", the same as no button.
    return index >= 0 && index < static_cast<int>(std::size(kNames)) ? kNames[index] : "-";
}
