// The registered game scenes load and reach play with the controller wired to the rig and the HUD.
#include "ControllerFixture.h"

#include "content/hud/HudContent.h"
#include "content/stage_scenes/StageScenes.h"

TEST_F(ControllerFixture, EveryGameSceneReachesPlayWithItsRigAndHud) {
    content::RegisterHudTemplates();
    content::RegisterStageScenes();
    const std::pair<std::string_view, GAMEPLAY_MODE> scenes[] = {{"1_1", GAMEPLAY_MODE::STAGE},
                                                                 {"1_4", GAMEPLAY_MODE::STAGE},
                                                                 {"Survival", GAMEPLAY_MODE::SURVIVAL},
                                                                 {"BONUS", GAMEPLAY_MODE::BONUS},
                                                                 {"Trial", GAMEPLAY_MODE::TRIAL}};
    for (const auto& [name, mode] : scenes) {
        SCOPED_TRACE(std::string(name));
        Game().GamePlay_Mode = mode;
        Game().Select_Stage_Index = 2;
        Game().Select_Area_Index = 1;
        Game().Weapon_Trial_Index = 11000;
        engine::SceneManager::LoadScene(name);
        Frames(6);
        engine::GameObject* holder = engine::GameObject::Find("GamePlay_Script_OJ");
        ASSERT_NE(holder, nullptr);
        GAMEPLAY_Script* game = holder->GetComponent<GAMEPLAY_Script>();
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), name);
        EXPECT_EQ(game->GamePlay_State, GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY);
        EXPECT_TRUE(game->GameCamera_Script);
        EXPECT_TRUE(game->Control_Panel_Script);
    }
    for (std::string_view name : content::kStageSceneNames) {
        EXPECT_TRUE(engine::SceneManager::IsRegistered(name)) << name;
    }
}
