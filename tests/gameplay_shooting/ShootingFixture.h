// A fresh engine, store and game manager per test with the shipped tables and weapon models, and a
// small game scene: the camera rig at the origin looking along +z, a HUD with its aim marks placed
// in screen pixels, the controller held in play (its own state machine still), and targets made
// of boxes; fixed step and seed.
#pragma once

#include "support/GameTestSession.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/INVENTORY_Script.h"
#include "common/ItemSlot.h"
#include "common/Link_Script.h"
#include "content/hud/HudContent.h"
#include "content/weapons/WeaponTemplates.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/ScriptedRewardAdService.h"
#include "gameplay/WEAPON_Script.h"
#include "gameplay/ZOMBIE_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class ShootingFixture : public ::testing::Test {
protected:
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    using SHOOTING = GAMEPLAY_Script::SHOOTING_STATE;
    using RELOAD = WEAPON_Script::RELOAD_STATE;
    using ZOOM = WEAPON_Script::ZOOM_STATE;
    using BARRELS = WEAPON_Script::MINIGUN_BARRELS_STATE;
    static constexpr float kStep = 0.01f;
    // The aim centre in the middle of the default 1280 x 720 screen, the spread marker above it.
    static constexpr float kCentreX = 640;
    static constexpr float kCentreY = 360;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::shared_ptr<ScriptedRewardAdService> ads = std::make_shared<ScriptedRewardAdService>();
    int loopStops = 0;

    GAMEPLAY_Script* controller = nullptr;
    CONTROL_Panel_Script* hud = nullptr;
    GAMECAMERA_Script* rig = nullptr;
    engine::GameObject* aimSpot = nullptr;
    engine::GameObject* aimRadius = nullptr;
    engine::GameObject* aimUp = nullptr;
    engine::GameObject* touchToStart = nullptr;
    engine::GameObject* chooser = nullptr;

    void SetUp() override {
        GameServices services = testsupport::ServicesOver(store, clock, device);
        services.stopLoopingAudio = [this] { ++loopStops; };
        context = testsupport::StartGame(services, kStep, 5);
        for (int step = 0; step < 10; ++step) {
            Game().Tutorial_Check[step] = 1;
        }
        // No quick reloads unless a test gives some: a new player starts with a stock.
        Game().User_Item_Count[ItemSlot::Quick_Reload] = 0;
        content::RegisterWeaponTemplates();
    }

    void TearDown() override { testsupport::EndGame(context); }

    Link_Script& Game() { return Link_Script::i(); }

    void BuildScene(GAMEPLAY_MODE mode = GAMEPLAY_MODE::STAGE, float spreadRadius = 0) {
        Game().GamePlay_Mode = mode;
        Game().Select_Stage_Index = 1;
        Game().Select_Area_Index = 1;
        engine::GameObject::Create(CommonNames::Canvas);
        rig = content::BuildCameraSet()->GetComponent<GAMECAMERA_Script>();
        engine::GameObject* panel = engine::GameObject::Create(GameplayNames::Control_Panel);
        hud = panel->AddComponent<CONTROL_Panel_Script>();
        aimSpot = Mark("Aim_Spot", {kCentreX, kCentreY, 0});
        aimRadius = Mark("Aim_Radius", {kCentreX, kCentreY + spreadRadius, 0});
        aimUp = Mark("Aim_UP", {});
        hud->Aim_Spot = aimSpot;
        hud->Aim_Radius = aimRadius;
        hud->Aim_UP = aimUp;
        touchToStart = Mark(GameplayNames::Grenade_Ad_TouchToStart, {});
        touchToStart->SetActive(false);
        hud->Grenade_Ad_TouchToStart_OJ = touchToStart;
        chooser = Mark("Survival_Weapon_UI", {});
        chooser->SetActive(false);
        hud->Survival_Weapon_UI_OJ = chooser;

        engine::GameObject* holder = engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ);
        controller = holder->AddComponent<GAMEPLAY_Script>();
        // The state machine stays still; the tests run the weapon handling of the play state.
        controller->SetEnabled(false);
        controller->Reward_Ad_Service = ads;
        // The camera holds still: a shot's shake would otherwise move the next ray.
        rig->SetEnabled(false);
        Frames(1);
        controller->GamePlay_State = STATE::GAME_PLAY;
        controller->Screen_Width = 1280;
        controller->Screen_Width_Half = 640;
        controller->Player_HP = controller->Player_HP_MAX = 100;
        controller->Wave_NOW = 1;
        controller->Wave_MAX = 2;
        controller->Wave_Zombie_MAX = 50;
        controller->Wave_Zombie_Remain_Kill = 50;
        controller->Game_Rank_Section = 100;
        controller->Grenade_Power = 150;
        // No zombie turns berserk (and doubles its health) when hit: the stage's cap is reached.
        controller->Berserk_Mode_Already_Count = 1000;
    }

    engine::GameObject* Mark(const std::string& name, engine::Vector3 pixels) {
        engine::GameObject* mark = engine::GameObject::Create(name, &hud->transform());
        mark->transform().SetPosition(pixels);
        return mark;
    }

    // A weapon registered as the stage's set-up registers it: record copied, level and reserve
    // given, Weapon_Init; then the magazine and reserve the test asks for. Hidden until held.
    WEAPON_Script* Give(int key, int magazine, int reserve, int level = 1) {
        engine::GameObject* model = content::BuildWeaponModel(key);
        EXPECT_NE(model, nullptr) << "weapon " << key;
        auto* weapon = model->GetComponent<WEAPON_Script>();
        weapon->Weapon_Data_Copy(ALLDATA::WEAPON_DATA.at(key));
        weapon->Level = level;
        weapon->Totoal_Bullet = reserve;
        weapon->Magazine_NOW = 0;
        weapon->Weapon_Init();
        weapon->Weapon_View(false);
        weapon->Magazine_NOW = magazine;
        weapon->Totoal_Bullet = reserve;
        controller->Weapon_Script[key] = weapon;
        return weapon;
    }

    // Takes the weapon in hand the way set-up and weapon changes do, and waits out "Ready".
    WEAPON_Script* Hold(int key) {
        controller->Player_Gun_Index = key;
        controller->Player_Weapon_Init();
        Show_In_Hand();
        WEAPON_Script* weapon = controller->Player_Weapon();
        // Engine frames only: the weapon handling starts when the test starts it.
        for (int frame = 0; frame < 300 && weapon->Animation_isPlaying(); ++frame) {
            Frames(1);
        }
        return weapon;
    }

    // The weapon half of Player_Weapon_Init, which set-up will do once it registers weapons.
    void Show_In_Hand() {
        for (auto& [key, weapon] : controller->Weapon_Script) {
            if (weapon && key != Link_Script::Grenade_Index) {
                weapon->Weapon_View(key == controller->Player_Gun_Index);
            }
        }
    }

    engine::GameObject* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                            const std::string& tag = "Untagged", engine::Transform* parent = nullptr) {
        engine::GameObject* box = engine::GameObject::Create(name, parent);
        box->transform().SetPosition(position);
        box->SetTag(tag);
        box->AddComponent<engine::BoxCollider>(size);
        return box;
    }

    // A zombie of boxes on the aim line at distance z: a body and, above the line, a head on the
    // head-shot layer. Its numbers are set as the stage sets an ordinary walker's.
    ZOMBIE_Script* Zombie(float z, float hp, float x = 0) {
        const int id = controller->Zombie_ID_Count++;
        engine::GameObject* root = engine::GameObject::Create(std::to_string(id));
        root->transform().SetPosition({x, 0, z});
        auto* zombie = root->AddComponent<ZOMBIE_Script>();
        Box("Body", {x, 0, z}, {0.6f, 1, 0.3f}, "Untagged", &root->transform());
        engine::GameObject* head =
            Box("Head", {x, 0.8f, z}, {0.3f, 0.3f, 0.3f}, "Untagged", &root->transform());
        head->SetLayer(Game().Head_Shot_Target_Layer);
        zombie->Zombie_ID = id;
        zombie->Zombie_Index = 30000;
        zombie->Zombie_Sex = 0;
        zombie->Zombie_NOW_HP = zombie->Zombie_MAX_HP = hp;
        zombie->Zombie_Move_State = ZOMBIE_Script::ZOMBIE_MOVE_STATE::MOVE;
        controller->Zombie_Script[id] = zombie;
        return zombie;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context->RunFrame(kStep);
        }
    }

    // Frames of play: the engine's frame, then the controller's weapon handling of that frame.
    void Play(int count) {
        for (int i = 0; i < count; ++i) {
            context->RunFrame(kStep);
            controller->Weapon_Handling_Operation();
        }
    }

    // Frames of play until done() holds (checked before each frame); the seconds it took, or a
    // negative value after limit seconds.
    float RunUntil(const std::function<bool()>& done, float limit) {
        float elapsed = 0;
        while (!done()) {
            if (elapsed > limit) {
                return -1;
            }
            Play(1);
            elapsed += kStep;
        }
        return elapsed;
    }

    int QuestCount(int index) {
        for (auto* map :
             {&Game().Quest_Daily_Class, &Game().Quest_Repeat_Class, &Game().Quest_Achievement_Class}) {
            if (auto* entry = map->find(index)) {
                return entry->Count;
            }
        }
        return -1;
    }
};
