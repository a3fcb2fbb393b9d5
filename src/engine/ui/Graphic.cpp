// Base of what a canvas draws.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

Color Graphic::EffectiveColor() const {
    Color shown = color;
    // The group alpha multiplies the graphic's own: 0.5 under groups amounting to 0.5 is drawn at
    // 0.25. The color field stays unchanged.
    shown.a *= CanvasGroup::EffectiveAlpha(gameObject());
    return shown;
}

}  // namespace engine
