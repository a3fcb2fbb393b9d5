// The enabled root canvases of the context and the layout pass before drawing.
#include "engine/ui/CanvasRegistry.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
// Active objects depth first, parents before children; an object's one rect transform is its
// transform, so no component list is searched.
void CanvasRegistry::ReconcileTree(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    if (const RectTransform* rect = RectTransform::Of(&object.transform())) {
        rect->Reconcile();
    }
    for (const Transform* child : object.transform().GetChildren()) {
        ReconcileTree(child->gameObject());
    }
}

CanvasRegistry& CanvasRegistry::Current() {
    return Context::Current().System<CanvasRegistry>();
}

void CanvasRegistry::Add(Canvas* canvas) {
    if (std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) {
        canvases.push_back(canvas);
    }
}

void CanvasRegistry::Remove(Canvas* canvas) {
    std::erase(canvases, canvas);
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : canvases) {
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void CanvasRegistry::UpdateLayout() {
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        // Parents are laid out before their children, so a grid inside a grid cell sees its cell.
        for (GridLayoutGroup* grid : canvas->gameObject().GetComponentsInChildren<GridLayoutGroup>()) {
            if (grid->isActiveAndEnabled()) {
                grid->LayoutNow();
            }
        }
        // Reading each rectangle's geometry writes its local position back, so transforms read by
        // game code and the renderer match the current screen.
        ReconcileTree(canvas->gameObject());
    }
}

}  // namespace engine
