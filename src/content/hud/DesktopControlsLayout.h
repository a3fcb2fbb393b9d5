// The desktop shortcuts on a built control panel, with the small key hints on its buttons.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

// Adds DesktopControls to "Control_Panel" and a hidden key hint to each button that has one; the
// hints show on a machine with a keyboard.
void AddDesktopControls(engine::GameObject* controlPanel);

}  // namespace content
