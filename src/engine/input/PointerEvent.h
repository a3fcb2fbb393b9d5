// A raw pointer event from the window layer or a test: a finger or mouse button going down, moving, up.
#pragma once

#include "engine/math/Vector2.h"

namespace engine {

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    enum class Source { Mouse, Touch };

    Kind kind = Kind::Down;
    Source source = Source::Touch;
    // Finger id of a touch. Ignored for the mouse, whose left button is always finger 0. A window
    // layer that gets both real touches and the mouse events the system makes up from them must
    // drop the made-up ones, or every touch arrives twice.
    int fingerId = 0;
    // Mouse button, 0 = left; only the left button acts as a finger.
    int button = 0;
    // Screen pixels, origin at the lower-left corner, y up. The window layer flips its y.
    Vector2 position;
};

}  // namespace engine
