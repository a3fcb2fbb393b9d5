// The root of a UI tree: maps screen pixels to canvas units and orders canvases for drawing and hits.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class CanvasScaler;
class RectTransform;

// A screen-space overlay. Put it on an object made with GameObject::CreateWith<RectTransform>. A
// root canvas (none above it) drives its rectangle to the whole screen in canvas units; a canvas
// nested in another is part of the outer tree and drives nothing. Enabling a canvas makes the
// context's EventSystem, so touches reach it without further set-up.
class Canvas : public Behaviour {
public:
    // Higher draws later and takes hits first; ties go by the order canvases were enabled.
    int sortingOrder = 0;

    bool isRootCanvas() const;
    RectTransform* rectTransform() const;
    // The scaler on this object, if any.
    CanvasScaler* scaler() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas size in canvas units.
    Vector2 size() const;

    Vector2 ScreenToCanvasPoint(Vector2 screenPoint) const;
    Vector2 CanvasToScreenPoint(Vector2 canvasPoint) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
