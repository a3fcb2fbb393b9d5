// The root of a UI tree: screen-to-canvas mapping and registration for drawing and hits.
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t != nullptr; t = t->parent()) {
        if (t->gameObject().GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

CanvasScaler* Canvas::scaler() const {
    return GetComponent<CanvasScaler>();
}

float Canvas::scaleFactor() const {
    const CanvasScaler* own = scaler();
    return own ? own->CurrentScaleFactor() : 1.0f;
}

Vector2 Canvas::size() const {
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return Vector2::Max(screen, Vector2::zero()) / scaleFactor();
}

Vector2 Canvas::ScreenToCanvasPoint(Vector2 screenPoint) const {
    return screenPoint / scaleFactor();
}

Vector2 Canvas::CanvasToScreenPoint(Vector2 canvasPoint) const {
    return canvasPoint * scaleFactor();
}

void Canvas::Awake() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        Log::Error("Canvas on '" + name() + "' needs an object made with a RectTransform");
        return;
    }
    rect->drivingCanvas = this;
    // Objects placed under the canvas before the first frame read world positions from it.
    rect->Reconcile();
}

void Canvas::OnEnable() {
    CanvasRegistry::Current().Add(this);
    // A canvas without an event system would never see a touch; scenes need not make one.
    EventSystem::Current();
}

void Canvas::OnDisable() {
    CanvasRegistry::Current().Remove(this);
}

void Canvas::OnDestroy() {
    CanvasRegistry::Current().Remove(this);
    if (RectTransform* rect = rectTransform(); rect != nullptr && rect->drivingCanvas == this) {
        rect->drivingCanvas = nullptr;
    }
}

}  // namespace engine
