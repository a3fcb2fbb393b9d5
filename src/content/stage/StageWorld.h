// The objects a stage builder made that the scene's own scripts are wired to.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace content {

// Valid while the scene is being built: scene factories hand these to the scripts they add (the
// controller's barrel list, the camera rig) and keep none of them.
struct StageWorld {
    engine::GameObject* root = nullptr;
    engine::GameObject* ground = nullptr;
    engine::GameObject* groundPos = nullptr;
    engine::GameObject* cameraSet = nullptr;
    // In layout order; the stage set-up may show one of the first four.
    std::vector<engine::GameObject*> barrels;
    std::vector<engine::GameObject*> points;
};

}  // namespace content
