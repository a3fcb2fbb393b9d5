// Finds the raycast targets under a screen point, topmost first, across every root canvas.
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool MaskedOut(const GameObject& object, Vector2 canvasPoint) {
    for (const RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (!mask->enabled()) {
            continue;
        }
        const auto* rect = dynamic_cast<const RectTransform*>(&object.transform());
        if (rect != nullptr && !rect->ContainsCanvasPoint(canvasPoint)) {
            return true;
        }
    }
    return false;
}

// Children are drawn after their parent and later siblings after earlier ones, so the walk visits
// the last child first and the object itself last: hits come out topmost first.
void Collect(const GameObject& object, Vector2 canvasPoint, std::vector<Graphic*>& hits) {
    if (!object.activeInHierarchy() || MaskedOut(object, canvasPoint)) {
        return;
    }
    const auto& children = object.transform().GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Collect((*it)->gameObject(), canvasPoint, hits);
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) {
            continue;
        }
        const RectTransform* rect = graphic->rectTransform();
        if (rect == nullptr || !rect->ContainsCanvasPoint(canvasPoint)) {
            continue;
        }
        // Looked up per graphic, not per subtree: a group below one that lets hits through may
        // ignore its parents and block again.
        if (CanvasGroup::AllowsRaycasts(object)) {
            hits.push_back(graphic);
        }
    }
}

}  // namespace

std::vector<Graphic*> GraphicRaycaster::RaycastCanvas(const Canvas& canvas, Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    Collect(canvas.gameObject(), canvas.ScreenToCanvasPoint(screenPoint), hits);
    return hits;
}

std::vector<Graphic*> GraphicRaycaster::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    const std::vector<Canvas*> canvases = CanvasRegistry::Current().RootCanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> canvasHits = RaycastCanvas(**it, screenPoint);
        hits.insert(hits.end(), canvasHits.begin(), canvasHits.end());
    }
    return hits;
}

Graphic* GraphicRaycaster::RaycastTop(Vector2 screenPoint) {
    const std::vector<Graphic*> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
