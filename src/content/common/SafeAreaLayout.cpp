// Puts the safe-area adapter on a canvas or a panel of the game's layouts.
#include "content/common/SafeAreaLayout.h"

#include "content/hud/HudLook.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/safe_area/UISafeareaLocal.h"

namespace content {
namespace {

std::vector<engine::Ref<engine::RectTransform>> Rects(const std::vector<engine::GameObject*>& objects) {
    std::vector<engine::Ref<engine::RectTransform>> rects;
    for (engine::GameObject* object : objects) {
        rects.emplace_back(object != nullptr ? &hud::RectOf(*object) : nullptr);
    }
    return rects;
}

}  // namespace

UISafeareaLocal* AddSafeArea(engine::GameObject& holder, engine::GameObject* panel,
                             const std::vector<engine::GameObject*>& backgrounds,
                             const std::vector<engine::GameObject*>& topBars,
                             const std::vector<engine::GameObject*>& bottomBars) {
    // The adapted reference is grown along one axis, or both; a scaler that expands to it (rather
    // than following the screen's height) keeps the panel at least the design's size once it has
    // moved in from a notch.
    if (auto* scaler = holder.GetComponentInParent<engine::CanvasScaler>()) {
        scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    }
    auto* adapter = holder.AddComponent<UISafeareaLocal>();
    adapter->_defaultResolution = hud::kReferenceResolution;
    adapter->_panel = panel != nullptr ? &hud::RectOf(*panel) : nullptr;
    adapter->_bg = Rects(backgrounds);
    adapter->_top = Rects(topBars);
    adapter->_bottom = Rects(bottomBars);
    return adapter;
}

}  // namespace content
