// Shows a HUD button pressed while a finger holds it: another sprite, or the skin darkened.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace content::hud {

// Reads the button after the frame's input and updates, so the look follows the press in the
// same frame. Only the colour's red, green and blue are darkened: scripts that fade a button
// (an unusable weapon entry) own its alpha.
class HudPressLook : public engine::Behaviour {
public:
    // Empty: the pressed button keeps its sprite and is darkened instead.
    std::string normalSprite;
    std::string pressedSprite;
    float pressedShade = 0.72f;

    void LateUpdate() override;

private:
    bool shownPressed = false;
};

}  // namespace content::hud
