// The level-up package screen as the game manager opens it, without the menu module.
#pragma once

#include "engine/core/Behaviour.h"

// The screen itself (LEVELUP_PACKAGE_Script) lives with the main-menu panels, above this module;
// the manager makes it on first use and opens it through this face.
class LevelUp_Package_Panel_Base : public engine::Behaviour {
public:
    // Shows package Package_Type (a LEVELUP_PACKAGE_TYPE value, 1 to 3) with its step cards.
    virtual void Package_UI_Init(int Package_Type) = 0;
    // Shows (1) or hides (0) the screen.
    virtual void Panel_View(int View_Check) = 0;

protected:
    LevelUp_Package_Panel_Base() = default;
};
