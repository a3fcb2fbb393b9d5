// The game scenes of the four modes: the stage world, the HUD, the camera rig and the controller.
#include "content/stage_scenes/StageScenes.h"

#include "content/hud/HudContent.h"
#include "content/stage/StageWorldBuilder.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "services/AD_Reward_Ad_Service.h"

#include <memory>
#include <optional>
#include <string>

namespace content {

namespace {

void BuildGameScene(engine::Scene& scene, std::string_view sceneName) {
    // The layout of the same name gives the ground, walls, props, barrels, the named spawn and
    // goal points (the navigation mesh is baked from them when the scene activates) and the post,
    // whose "Camera_SET" becomes the camera rig.
    std::optional<StageWorld> world = BuildStageWorld(scene, sceneName);
    engine::GameObject* cameraSet = nullptr;
    if (world) {
        cameraSet = world->cameraSet;
        BuildCameraRig(*cameraSet);
    } else {
        // The error is in the log; the scene still has what the controller needs to run.
        engine::GameObject::Create(GameplayNames::Ground_Pos_OJ);
        cameraSet = BuildCameraSet();
    }
    // One first-person model per weapon row under the weapon camera; the controller shows the one
    // in hand.
    const WeaponSet weapons = BuildWeaponSet(cameraSet);
    BuildStageHud();
    // Made last, so that it finds the rig and the HUD when it wakes.
    auto* game =
        engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ)->AddComponent<GAMEPLAY_Script>();
    game->Weapon_OJ.assign(weapons.weapons.begin(), weapons.weapons.end());
    game->Reward_Ad_Service = std::make_shared<AD_Reward_Ad_Service>();
    if (world) {
        game->Barrel_OJ.assign(world->barrels.begin(), world->barrels.end());
    }
}

}  // namespace

void RegisterStageScenes() {
    for (std::string_view name : kStageSceneNames) {
        engine::SceneManager::Register(std::string(name),
                                       [name](engine::Scene& scene) { BuildGameScene(scene, name); });
    }
}

}  // namespace content
