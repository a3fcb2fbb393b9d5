// How a mesh is coloured: a tint over its vertex colours, lit or flat, a glow, and its opacity.
#pragma once

#include "engine/math/Color.h"

namespace engine {

struct Material {
    // Multiplies the vertex colours; its alpha below 1 makes the mesh translucent.
    Color color = Color::white();
    // Lit by the sun and ambient light; flat draws the colour as it is (muzzle flashes, markers).
    bool lit = true;
    // Added after lighting, so it shows in the dark; fog still covers it with distance.
    Color emission = Color::black();

    bool transparent() const { return color.a < 1.0f; }
};

}  // namespace engine
