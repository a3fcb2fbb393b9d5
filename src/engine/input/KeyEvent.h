// A raw key event from the window layer or a test.
#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

struct KeyEvent {
    KeyCode key = KeyCode::None;
    bool down = true;  // false for a release
};

}  // namespace engine
