// Moves a UI object under the scene's "Canvas" at creation, keeping the size it was made with.
#include "ui/safe_area/SIZE_DELTA_Script.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void SIZE_DELTA_Script::Awake() {
    engine::GameObject* canvas = engine::GameObject::Find(Canvas_Name);
    if (canvas == nullptr) {
        return;
    }
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    // Re-parenting recomputes the offsets against the new parent, which would change the size.
    const engine::Vector2 size = rect != nullptr ? rect->sizeDelta() : engine::Vector2{};
    transform().SetParent(&canvas->transform(), false);
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({1, 1, 1});
    if (rect != nullptr) {
        rect->SetSizeDelta(size);
    }
}
