// The widget helpers the main menu's layouts share, over the HUD's look.
#pragma once

#include "content/hud/HudLook.h"
#include "sound/SoundIndex.h"

#include <string>

namespace content::menu {

using hud::Place;

inline constexpr engine::Vector2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vector2 kTop{0.5f, 1};
inline constexpr engine::Vector2 kBottom{0.5f, 0};
inline constexpr engine::Vector2 kLeft{0, 0.5f};
inline constexpr engine::Vector2 kRight{1, 0.5f};
inline constexpr engine::Vector2 kTopLeft{0, 1};
inline constexpr engine::Vector2 kTopRight{1, 1};
inline constexpr engine::Vector2 kBottomLeft{0, 0};
inline constexpr engine::Vector2 kBottomRight{1, 0};

// A button reporting to panel, labelled with text-table entry textIndex (none for -1).
engine::GameObject* LabelledButton(const std::string& name, engine::Transform* parent, const Place& place,
                                   engine::GameObject* panel, engine::Color colour, int textIndex,
                                   int fontSize, int soundIndex = SoundIndex::UI_Click);
// The label of a button made by LabelledButton, found by its name.
engine::Text* ButtonText(engine::GameObject& button);
// A small panel box over a dimmed full screen, hidden; its box is the returned object's first child.
engine::GameObject* Popup(const std::string& name, engine::Transform* parent, engine::Vector2 boxSize,
                          engine::Transform** box);

}  // namespace content::menu
