// Folders of the game's templates: a template is registered and made as its folder followed by its
// name, as in "0_MainMenu_Prefab/Shop_UI_Panel".
#pragma once

#include "common/TemplateFolders.h"

#include <array>
#include <cstddef>
#include <string_view>

// The strings are part of every template's registered name, which saved scripts and the automation
// driver use too, so they never change.
namespace TemplateFolders {

// The main menu's panels, and the pop-ups the stage borrows from it.
inline constexpr char MainMenu[] = "0_MainMenu_Prefab/";
// Panels and dialogs every scene may open: loading, ads, consent, sign-in, the sound manager.
inline constexpr char Common[] = "100_Common_Prefab/";
// The stage's HUD, panels and camera rig.
inline constexpr char GamePlay[] = "1_GamePlay_Prefab/";
// Enemies, one template per enemy kind.
inline constexpr char Char[] = "2_Char_Prefab/";
// The player's weapons, one template per gun.
inline constexpr char Weapon[] = "3_Weapon_Prefab/";
// Hit marks, explosions, projectiles and the HUD's hit effects.
inline constexpr char Effect[] = "10_Effect_Prefab/";

// A template's full name as a constant, its folder and its name joined at compile time:
// Path<Effect, "Hit_Blood"> is "10_Effect_Prefab/Hit_Blood", its text ending in a '\0'.
template <std::size_t Size>
struct Text {
    std::array<char, Size> chars{};

    // Implicit, so that a folder and a string literal name the parts of a path.
    constexpr Text(const char (&text)[Size]) {
        for (std::size_t i = 0; i < Size; ++i) {
            chars[i] = text[i];
        }
    }
};

template <Text Folder, Text Name>
inline constexpr auto Joined = [] {
    constexpr std::size_t folder = Folder.chars.size() - 1;
    std::array<char, folder + Name.chars.size()> text{};
    for (std::size_t i = 0; i < folder; ++i) {
        text[i] = Folder.chars[i];
    }
    for (std::size_t i = 0; i < Name.chars.size(); ++i) {
        text[folder + i] = Name.chars[i];
    }
    return text;
}();

template <Text Folder, Text Name>
inline constexpr std::string_view Path{Joined<Folder, Name>.data(), Joined<Folder, Name>.size() - 1};

}  // namespace TemplateFolders
