// Puts the safe-area adapter on a canvas or a panel of the game's layouts.
#pragma once

#include "engine/core/GameObject.h"

#include <vector>

class UISafeareaLocal;

namespace content {

// The adapter on holder (a canvas, or a panel under one): panel shrinks into the safe area,
// backgrounds grow back out to the screen's edges, and bars along the top and the bottom keep
// reaching their edge. Every adapter of the game starts from the HUD's reference resolution, so
// the panels the menu loads onto an already adapted canvas compute the same reference as it. The
// canvas's scaler is set to expand to that reference.
UISafeareaLocal* AddSafeArea(engine::GameObject& holder, engine::GameObject* panel,
                             const std::vector<engine::GameObject*>& backgrounds = {},
                             const std::vector<engine::GameObject*>& topBars = {},
                             const std::vector<engine::GameObject*>& bottomBars = {});

}  // namespace content
