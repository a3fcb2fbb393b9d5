// The registered game scenes load and reach play with the controller wired to the rig and the HUD.
#include "ControllerFixture.h"

#include <algorithm>

#include "content/hud/HudContent.h"
#include "content/stage_scenes/StageScenes.h"
#include "content/zombies/ZombieTemplates.h"
#include "engine/navigation/NavigationSystem.h"
#include "gameplay/GameplayNames.h"

// Registers the HUD, zombie and scene content once, then loads five scenes in turn, each under its
// own mode, with no scene object built by hand. After a few frames the controller is looked up by
// object name, and its state and references are checked along with the markers, barrels, camera
// rig and navigation mesh the scene should have brought. A last pass over the full list of stage
// scene names checks registration alone, without loading them.
TEST_F(ControllerFixture, EveryGameSceneReachesPlayWithItsRigAndHud) {
    content::RegisterHudTemplates();
    content::RegisterZombieTemplates();
    content::RegisterStageScenes();
    const std::pair<std::string_view, GAMEPLAY_MODE> scenes[] = {{"1_1", GAMEPLAY_MODE::STAGE},
                                                                 {"1_4", GAMEPLAY_MODE::STAGE},
                                                                 {"Survival", GAMEPLAY_MODE::SURVIVAL},
                                                                 {"BONUS", GAMEPLAY_MODE::BONUS},
                                                                 {"Trial", GAMEPLAY_MODE::TRIAL}};
    for (const auto& [name, mode] : scenes) {
        SCOPED_TRACE(std::string(name));
        // Written before LoadScene, so the scene already finds its mode and selection when it
        // starts. The same indices go to each scene, whatever its mode.
        Game().GamePlay_Mode = mode;
        Game().Select_Stage_Index = 2;
        Game().Select_Area_Index = 1;
        Game().Weapon_Trial_Index = 11000;
        engine::SceneManager::LoadScene(name);
        // Six frames are the whole allowance from load to GAME_PLAY; a slower start fails the
        // state check below.
        Frames(6);
        engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
        // Fatal, because the pointer is dereferenced next; a failure here also ends the loop, so
        // later scenes are not tried.
        ASSERT_NE(holder, nullptr);
        GAMEPLAY_Script* game = holder->GetComponent<GAMEPLAY_Script>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), name);
        EXPECT_EQ(game->GamePlay_State, GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY);
        EXPECT_TRUE(game->GameCamera_Script);
        EXPECT_TRUE(game->Control_Panel_Script);
        // The stage world of the scene's layout, its barrels handed to the controller, one rig.
        EXPECT_NE(engine::GameObject::Find("Zombie_Navi_Start_Pos_0"), nullptr);
        EXPECT_NE(engine::GameObject::Find("Zombie_Navi_End_Pos_0"), nullptr);
        EXPECT_GE(game->Barrel_OJ.size(), 4u);
        const auto& objects = engine::SceneManager::GetActiveScene().objects();
        // Counted over the scene's objects, since a lookup by name gives one object and could not
        // reveal a second rig.
        EXPECT_EQ(
            std::count_if(objects.begin(), objects.end(),
                          [](const auto& object) { return object->name() == GameplayNames::Camera_SET; }),
            1);
        EXPECT_TRUE(engine::Context::Current().System<engine::NavigationSystem>().hasNavMesh());
    }
    for (std::string_view name : content::kStageSceneNames) {
        EXPECT_TRUE(engine::SceneManager::IsRegistered(name)) << name;
    }
}
