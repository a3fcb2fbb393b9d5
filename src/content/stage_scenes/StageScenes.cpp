// The game scenes of the four modes: the stage world, the HUD, the camera rig and the controller.
#include "content/stage_scenes/StageScenes.h"

#include "content/hud/HudContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GAMEPLAY_Script.h"

#include <string>

namespace content {

namespace {

void BuildGameScene(std::string_view sceneName) {
    // The stage world of the scene's layout (ground, walls, props, barrels, the named spawn and
    // goal points and the navigation mesh) is built here with BuildStageWorld once the stage
    // builder is in; it also places "Ground_Pos_OJ" and the camera rig at the post.
    engine::GameObject::Create("Ground_Pos_OJ");
    BuildCameraSet();
    BuildStageHud();
    // Made last, so that it finds the rig and the HUD when it wakes.
    engine::GameObject::Create("GamePlay_Script_OJ")->AddComponent<GAMEPLAY_Script>();
}

}  // namespace

void RegisterStageScenes() {
    for (std::string_view name : kStageSceneNames) {
        engine::SceneManager::Register(std::string(name), [name](engine::Scene&) { BuildGameScene(name); });
    }
}

}  // namespace content
