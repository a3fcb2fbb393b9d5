// A drop shadow under a label's glyphs, so a light text still reads over a bright sky.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

// On an object with a Text: the renderer draws every glyph once more, in effectColor (its alpha
// times the glyph's), moved by effectDistance canvas units, before the glyphs themselves.
class Shadow : public Behaviour {
public:
    Color effectColor{0, 0, 0, 0.5f};
    // Canvas units, x right and y up: the default falls to the lower right.
    Vector2 effectDistance{1, -1};
};

}  // namespace engine
