// A fresh engine and game manager per test with the shipped tables, the effect and zombie templates,
// and a small stage: flat ground and navigation mesh, the controller (held still, in GAME_PLAY),
// camera rig, HUD and a launcher in hand with ATK 10; fixed step and seed.
#pragma once

#include "support/GameTestSession.h"
#include "support/TestGeometry.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "content/effects/EffectTemplates.h"
#include "content/zombies/ZombieTemplates.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Base for tests that need a running game: it starts one for each test and gives them helpers to
// lay out a stage, place zombies, record blasts and step frames. SetUp only starts the game and
// registers templates, so a test calls BuildStage itself before it touches controller or weapon,
// which are null until then. ZombieAt relies on that controller for ids and starting values. Time
// moves only when a helper runs frames, and TearDown ends the game before the members are
// destroyed.
class ProjectileFixture : public ::testing::Test {
protected:
    using STATE = ZOMBIE_Script::ZOMBIE_MOVE_STATE;
    // Sixty frames make one second, so a test can turn a speed or a lifetime straight into a frame
    // count.
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kAtk = 10;
    static constexpr int kLauncherIndex = 7;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;

    GAMEPLAY_Script* controller = nullptr;
    WEAPON_Script* weapon = nullptr;
    // Every blast effect made, in order: the tests swap the explosion templates for these markers.
    std::vector<engine::Ref<engine::GameObject>> shellExplosions;
    std::vector<engine::Ref<engine::GameObject>> grenadeExplosions;

    void SetUp() override {
        GameServices services = testsupport::ServicesOver(store, clock, device);
        context = testsupport::StartGame(services, kStep, 7);
        content::RegisterZombieTemplates();
        content::RegisterEffectTemplates();
    }

    void TearDown() override { testsupport::EndGame(context); }

    Link_Script& Game() { return Link_Script::i(); }

    // Blast effects become bare markers that stay put, so a test can count them and read where
    // they were made.
    void RecordExplosions() {
        // Builds a template factory for one list. The factory holds the list by reference, which
        // works because both lists are fixture members and outlive the blasts of the test.
        auto marker = [](std::vector<engine::Ref<engine::GameObject>>& into, const char* name) {
            return [&into, name](engine::Transform* parent) {
                engine::GameObject* made = engine::GameObject::Create(name, parent);
                into.emplace_back(made);
                return made;
            };
        };
        engine::Resources::RegisterTemplate(std::string(content::kShellExplosionTemplate),
                                            marker(shellExplosions, "Shell_Explosion_Marker"));
        engine::Resources::RegisterTemplate(std::string(content::kGrenadeExplosionTemplate),
                                            marker(grenadeExplosions, "Grenade_Explosion_Marker"));
    }

    void BuildStage() {
        Game().GamePlay_Mode = GAMEPLAY_MODE::STAGE;
        Game().Select_Stage_Index = 1;
        Game().Select_Area_Index = 1;
        // A failed ASSERT returns from BuildStage only, not from the test that called it, and
        // leaves controller and weapon null.
        ASSERT_TRUE(context->System<engine::NavigationSystem>().Build(
            {{testsupport::FlatPlane(60), engine::Matrix4x4::identity()}}));
        engine::GameObject* ground = engine::GameObject::Create("Ground");
        ground->SetTag("WALL");
        // The box is one unit high and centred at -0.5, so its top face lies at y = 0, level with
        // the zombies' path points below.
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>(engine::Vector3{200, 1, 200});

        engine::GameObject* canvas =
            engine::GameObject::CreateWith<engine::RectTransform>(CommonNames::Canvas);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* camera = engine::GameObject::Create(GameplayNames::Camera_SET);
        camera->transform().SetPosition({0, 1.6f, -20});
        auto* rig = camera->AddComponent<GAMECAMERA_Script>();
        engine::GameObject* playCamera =
            engine::GameObject::Create(GameplayNames::Play_Camera, &camera->transform());
        rig->Play_Camera_OJ = playCamera;
        rig->Play_Camera = playCamera->AddComponent<engine::Camera>();
        engine::GameObject::Create(GameplayNames::Control_Panel)->AddComponent<CONTROL_Panel_Script>();
        // Eight lanes that narrow towards the player's side: starts run from x = -7 to 7 at z =
        // 14, ends from x = -3.5 to 3.5 at z = 0. Lane 0 goes from -7 to -3.5 and lane 7 from 7 to
        // 3.5.
        for (int i = 0; i < 8; ++i) {
            Point("Zombie_Navi_Start_Pos_" + std::to_string(i), {-7.0f + 2 * i, 0, 14});
            Point("Zombie_Navi_End_Pos_" + std::to_string(i), {-3.5f + i, 0, 0});
        }

        engine::GameObject* holder = engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ);
        controller = holder->AddComponent<GAMEPLAY_Script>();
        // Disabled before its first frame, so that the state, health and wave set by hand below
        // stay as the test left them while frames run.
        controller->SetEnabled(false);
        weapon = engine::GameObject::Create("Launcher_In_Hand")->AddComponent<WEAPON_Script>();
        weapon->ATK = kAtk;
        weapon->Level = 1;
        weapon->Critical = 0;
        weapon->Weapon_Type = "LAUNCHER";
        // The first frame comes before the controller's values are filled in, so nothing that
        // startup writes can replace them.
        Frames(1);
        // The slot and Player_Gun_Index must name the same index, or the weapon made here is not
        // the one in hand.
        controller->Weapon_Script[kLauncherIndex] = weapon;
        controller->Player_Gun_Index = kLauncherIndex;
        controller->GamePlay_State = GAMEPLAY_Script::GAMEPLAY_STATE::GAME_PLAY;
        // Starting from a round 100 lets a test read damage directly: a throw of 12 leaves 88.
        controller->Player_HP = controller->Player_HP_MAX = 100;
        controller->Game_Rank_Section = 100;
        // Ten kills remain in the first of two waves, so a test that kills a few zombies does not
        // finish the wave, let alone the stage.
        controller->Wave_NOW = 1;
        controller->Wave_MAX = 2;
        controller->Wave_Zombie_MAX = 10;
        controller->Wave_Zombie_Remain_Kill = 10;
        // Blast hits on walking zombies may turn them berserk, which doubles their health; hold
        // the stage at its cap so damage reads as it was dealt.
        controller->Berserk_Mode_Already_Count = ZOMBIE_Script::Berserk_MAX_Count;
    }

    engine::GameObject* Point(const std::string& name, engine::Vector3 position) {
        engine::GameObject* point = engine::GameObject::Create(name);
        point->transform().SetPosition(position);
        return point;
    }

    // An enemy of the kind made as the stage makes one, then held still where the test puts it.
    ZOMBIE_Script* ZombieAt(int kind, engine::Vector3 at, float hp = 1000) {
        // The same id becomes the object's name, its id in Give_Zombie_Values and its key in
        // Zombie_Script, so the three must stay in step. Taking it from the controller's counter
        // keeps two zombies in one test apart.
        const int id = controller->Zombie_ID_Count++;
        engine::GameObject* made = engine::Resources::Instantiate(content::ZombieTemplatePath(kind));
        EXPECT_NE(made, nullptr);
        made->SetName(std::to_string(id));
        auto* zombie = made->GetComponent<ZOMBIE_Script>();
        controller->Give_Zombie_Values(*zombie, id, kind, 1, false);
        // Set after Give_Zombie_Values, so the health asked for replaces whatever that call gave,
        // and set as both current and maximum so the zombie starts unhurt.
        zombie->Zombie_NOW_HP = zombie->Zombie_MAX_HP = hp;
        controller->Zombie_Script[id] = zombie;
        zombie->Zombie_Init();
        zombie->Respawn_Init(0);
        zombie->Animator_Speed_Init(1);
        Frames(1);
        // The zombie has lived through one frame as a walking enemy. State and agent are settled
        // before the position, so that neither carries it away from the requested spot, and the
        // rotation is reset in case that frame turned it.
        zombie->Zombie_Move_State = STATE::IDLE;
        zombie->Navi_Mesh->SetEnabled(false);
        zombie->transform().SetPosition(at);
        zombie->transform().SetRotation(engine::Quaternion::identity());
        return zombie;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context->RunFrame(kStep);
        }
    }

    template <class Pred>
    bool RunUntil(Pred pred, float maxSeconds) {
        // The time limit becomes a whole number of frames, rounded down; two seconds at a sixtieth
        // each is about 120.
        const int frames = static_cast<int>(maxSeconds / context->time.fixedFrameTime);
        // The condition is tested before each frame, so one that already holds costs no time. The
        // last check after the loop catches a condition met by the final frame.
        for (int i = 0; i < frames; ++i) {
            if (pred()) {
                return true;
            }
            context->RunFrame(context->time.fixedFrameTime);
        }
        return pred();
    }
};
