// Base of what a canvas draws: a colour, whether it takes hits, and its rectangle.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Only graphics with this set take pointer hits; a fully transparent graphic still does.
    bool raycastTarget = true;

    // The object's rectangle; null when the object was made with a plain Transform.
    RectTransform* rectTransform() const;
    // The colour with every enclosing canvas group's alpha applied, as the renderer draws it.
    Color EffectiveColor() const;

protected:
    Graphic() = default;
};

}  // namespace engine
