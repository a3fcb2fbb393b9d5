// The tutorial panel as the game manager and the stage controller reach it, without the menu module.
#pragma once

#include "engine/core/Behaviour.h"

// The panel itself (TUTORIAL_UI_Script) lives with the main-menu panels, which sit above the stage
// code; the manager makes it and the stage controller times its in-game pages through this face.
class Tutorial_Panel_Base : public engine::Behaviour {
public:
    // Hides every page, then shows page Tutorial_Index (a TUTORIAL_INDEX value); pages 5 and 10
    // open with their OK button hidden.
    virtual void Tutorial_Panel_Index(int Tutorial_Index) = 0;
    // Shows (1) or hides (0) the whole panel.
    virtual void Panel_View(int View_Check) = 0;
    // Draws the panel over its siblings.
    virtual void Panel_View_SetAsLastSibling() = 0;
    // The page shown (a TUTORIAL_INDEX value), or -1 while the panel or every page is hidden.
    virtual int Shown_Page() const = 0;
    // Reveals page 5's OK button; the stage controller does this once the page has been read.
    virtual void Panel_OJ_5_OK_Button_View() = 0;

protected:
    Tutorial_Panel_Base() = default;
};
