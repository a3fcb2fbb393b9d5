// The accessibility and comfort settings: text size, colour-blind palette, fire mode, left-handed
// layout, screen shake and the keys and pad buttons of the HUD's actions.
#pragma once

#include "engine/input/GamepadButton.h"
#include "engine/input/KeyCode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class SAVE_Script;

// Kept with the option record (saved by Option_Data_Save, read by Option_Data_Load). None of them
// changes a rule of play: they change how the game is shown and how its buttons are reached.
class ACCESSIBILITY_OPTION {
public:
    // The HUD buttons the keys and pad buttons press, in the order the accessibility page lists them.
    static constexpr std::array<std::string_view, 6> Actions = {"Shot_Button",    "Reload_Button",
                                                                "Zoom_Button",    "Weapon_Change_Button",
                                                                "Grenade_Button", "Exit_Button"};
    static constexpr int Action_Count = static_cast<int>(Actions.size());
    static constexpr std::array<float, 3> Text_Scales = {1.0f, 1.25f, 1.5f};

    // An index into Text_Scales.
    int Text_Size = 0;
    // Aim marks and health in a palette that does not rest on red against green, with shape cues.
    bool Color_Blind = false;
    // A tap on the fire button starts firing and the next tap stops it, instead of holding it.
    bool Fire_Toggle = false;
    // The HUD mirrored: aiming on the right half, fire and the other buttons on the left.
    bool Left_Handed = false;
    bool Screen_Shake = true;
    // Per action up to two keys (None for no key) and a pad button.
    std::array<std::array<engine::KeyCode, 2>, Action_Count> Keys = Default_Keys();
    std::array<std::optional<engine::GamepadButton>, Action_Count> Pad_Buttons = Default_Pad_Buttons();

    float Text_Scale() const;
    // Keys and pad buttons back to the defaults; the other settings stay.
    void Reset_Controls();
    // One key for the action from now on, taken away from any other action that had it.
    void Set_Key(int action, engine::KeyCode key);
    void Set_Pad_Button(int action, engine::GamepadButton button);

    void Load(SAVE_Script& save);
    void Save(SAVE_Script& save) const;

    static std::array<std::array<engine::KeyCode, 2>, Action_Count> Default_Keys();
    static std::array<std::optional<engine::GamepadButton>, Action_Count> Default_Pad_Buttons();
    static std::string Key_Name(engine::KeyCode key);
    static std::string Pad_Button_Name(std::optional<engine::GamepadButton> button);

    friend bool operator==(const ACCESSIBILITY_OPTION&, const ACCESSIBILITY_OPTION&) = default;
};
