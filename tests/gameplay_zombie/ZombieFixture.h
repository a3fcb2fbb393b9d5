// A fresh engine and game manager per test, the shipped tables, and a small stage: a flat 40 x 40
// navigation mesh and ground, the controller (held still, its state set by the test), camera rig,
// HUD canvas and panel, and the named points zombies walk between; fixed step and seed.
#pragma once

#include "support/GameTestSession.h"
#include "support/TestGeometry.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "content/zombies/ZombieTemplates.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/ZOMBIE_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A test calls BuildStage first, then MakeZombie, then advances the game with Frames or RunUntil.
// SetUp only starts the game and registers the templates, so there is no controller to make a
// zombie with until the stage is built.
class ZombieFixture : public ::testing::Test {
protected:
    using STATE = ZOMBIE_Script::ZOMBIE_MOVE_STATE;
    using ATK = ZOMBIE_Script::ZOMBIE_ATK_TYPE;
    // Used both to start the game and for every frame run here, so 50 frames are one second of
    // game time.
    static constexpr float kStep = 0.02f;
    // The player's post: the camera rig stands behind end point 0.
    static constexpr engine::Vector3 kRigPos{0, 1.6f, -1.5f};

    std::unique_ptr<engine::Context> context;
    // The game's services are built over these three objects, so they are members and stay alive
    // until TearDown has ended the game.
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;

    // These are null until BuildStage fills them, and the fixture does not delete them.
    GAMEPLAY_Script* controller = nullptr;
    CONTROL_Panel_Script* hud = nullptr;
    GAMECAMERA_Script* rig = nullptr;
    engine::GameObject* playCamera = nullptr;

    void SetUp() override {
        GameServices services = testsupport::ServicesOver(store, clock, device);
        context = testsupport::StartGame(services, kStep, 11);
        // MakeZombie instantiates by template path, so the templates have to be registered before
        // any test body runs.
        content::RegisterZombieTemplates();
    }

    void TearDown() override { testsupport::EndGame(context); }

    Link_Script& Game() { return Link_Script::i(); }

    engine::GameObject* Point(const std::string& name, engine::Vector3 position) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform().SetPosition(position);
        return point;
    }

    void BuildStage(GAMEPLAY_MODE mode = GAMEPLAY_MODE::STAGE, int stage = 1) {
        Game().GamePlay_Mode = mode;
        Game().Select_Stage_Index = stage;
        // Areas hold 20 stages and both numbers count from 1: stage 20 gives 19 / 20 + 1 = 1,
        // stage 21 gives 2.
        Game().Select_Area_Index = (stage - 1) / 20 + 1;
        // A failed assertion leaves only this helper, not the calling test, and it needs the
        // helper to return void.
        ASSERT_TRUE(context->System<engine::NavigationSystem>().Build(
            {{testsupport::FlatPlane(40), engine::Matrix4x4::identity()}}));
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        // The box is 1 high, so centring it at -0.5 puts its top at y = 0, level with the end
        // points.
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>(engine::Vector3{40, 1, 40});

        engine::GameObject* canvas =
            engine::GameObject::CreateWith<engine::RectTransform>(CommonNames::Canvas);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* camera = engine::GameObject::Create(GameplayNames::Camera_SET);
        camera->transform().SetPosition(kRigPos);
        rig = camera->AddComponent<GAMECAMERA_Script>();
        playCamera = engine::GameObject::Create(GameplayNames::Play_Camera, &camera->transform());
        rig->Play_Camera_OJ = playCamera;
        rig->Play_Camera = playCamera->AddComponent<engine::Camera>();
        hud = engine::GameObject::Create(GameplayNames::Control_Panel)->AddComponent<CONTROL_Panel_Script>();
        // Start points run from x = -7 to 7 in steps of 2 at z = 14, end points from -3.5 to 3.5
        // in steps of 1 at z = 0, so the paths draw together towards the player.
        for (int i = 0; i < 8; ++i) {
            Point("Zombie_Navi_Start_Pos_" + std::to_string(i), {-7.0f + 2 * i, 0, 14});
            Point("Zombie_Navi_End_Pos_" + std::to_string(i), {-3.5f + i, 0, 0});
        }
        // Sky points share the naming scheme but start at 100 and hang 8 above the ground.
        for (int i = 100; i < 104; ++i) {
            Point("Zombie_Navi_Start_Pos_" + std::to_string(i), {0, 8, 6});
        }
        Point("Zombie_Navi_Bossstart_Pos_0", {0, 0, 18});
        Point("Zombie_Navi_Bossend_Pos_0", {0, 0, 10});
        Point("Zombie_Navi_Bossmelee_Pos_0", {0, 0, 2});

        engine::GameObject* holder = engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ);
        controller = holder->AddComponent<GAMEPLAY_Script>();
        // The controller's own state machine stays still; each test sets the state it needs.
        controller->SetEnabled(false);
        // One frame passes with the controller already disabled. The values below are written
        // after it, so nothing the new objects do in that frame can overwrite them.
        Frames(1);
        controller->GamePlay_State = GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY;
        // High enough that a few blows can be measured without using up the player's health.
        controller->Player_HP = controller->Player_HP_MAX = 10000;
        controller->Wave_NOW = 1;
        controller->Wave_MAX = 2;
        controller->Wave_Zombie_MAX = 10;
        controller->Wave_Zombie_Remain_Kill = 10;
        controller->Game_Rank_Section = 100;
    }

    // A zombie made as the stage makes one, at level 1, with the numbers of its kind's record.
    ZOMBIE_Script* MakeZombie(int kind, int wave = 0) {
        // The id is taken and advanced in one step, so each zombie gets its own. The same number
        // serves as the object's name and as its key in the controller's table.
        const int id = controller->Zombie_ID_Count++;
        engine::GameObject* made = engine::Resources::Instantiate(content::ZombieTemplatePath(kind));
        // An ASSERT cannot be used in a function that returns a value, so a missing template is
        // only reported here.
        EXPECT_NE(made, nullptr);
        made->SetName(std::to_string(id));
        auto* zombie = made->GetComponent<ZOMBIE_Script>();
        // The numbers must be in place before the init calls below, which complete the zombie. The
        // wave goes to Respawn_Init alone; a boss test passes Boss_Wave there.
        controller->Give_Zombie_Values(*zombie, id, kind, 1, false);
        controller->Zombie_Script[id] = zombie;
        zombie->Zombie_Init();
        zombie->Respawn_Init(wave);
        zombie->Animator_Speed_Init(1);
        zombie->Navi_Mesh_Speed_Init(ZOMBIE_Script::ZOMBIE_MOVE_SPEED_STATE::NORMAL);
        return zombie;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context->RunFrame(kStep);
        }
    }

    // Runs frames until the condition holds; false after maxSeconds of game time.
    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds) {
        // The limit becomes a whole number of frames: 30 seconds are 1500. The condition is tested
        // before each frame, so one that already holds costs no game time.
        const int frames = static_cast<int>(maxSeconds / kStep);
        for (int i = 0; i < frames; ++i) {
            if (pred()) {
                return true;
            }
            context->RunFrame(kStep);
        }
        // The last frame may have met the condition, so it is tested once more before giving up.
        return pred();
    }

    // The name is copied into a string, so the result stays valid when the animator moves on to
    // another state.
    static std::string CurrentState(const ZOMBIE_Script& zombie) {
        return std::string(zombie.Zombie_Animator->GetCurrentAnimatorStateInfo().name);
    }
};
