// A fresh engine, store and game manager per test with the shipped tables, and a small game scene:
// the controller, camera rig, HUD, ground point and spawn points, run at a fixed step and seed.
#pragma once

#include "support/GameTestSession.h"

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "gameplay/CONTROL_Panel_Script.h"
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ControllerFixture : public ::testing::Test {
protected:
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    static constexpr float kStep = 0.02f;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    int loopStops = 0;

    GAMEPLAY_Script* controller = nullptr;
    CONTROL_Panel_Script* hud = nullptr;
    GAMECAMERA_Script* rig = nullptr;
    engine::GameObject* clearBanner = nullptr;
    engine::GameObject* timeUpBanner = nullptr;

    void SetUp() override {
        GameServices services = testsupport::ServicesOver(store, clock, device);
        services.stopLoopingAudio = [this] { ++loopStops; };
        context = testsupport::StartGame(services, kStep, 7);
        // A player past the in-game tutorial unless a test says otherwise.
        for (int step = 0; step < 10; ++step) {
            Game().Tutorial_Check[step] = 1;
        }
    }

    void TearDown() override { testsupport::EndGame(context); }

    Link_Script& Game() { return Link_Script::i(); }

    // The objects a game scene must have, then the controller; the controller wakes in the next
    // frame like every scene object.
    void BuildScene(GAMEPLAY_MODE mode, int stage = 1) {
        Game().GamePlay_Mode = mode;
        Game().Select_Stage_Index = stage;
        Game().Select_Area_Index = (stage - 1) / 20 + 1;
        engine::GameObject::Create(CommonNames::Canvas);
        engine::GameObject* camera = engine::GameObject::Create(GameplayNames::Camera_SET);
        rig = camera->AddComponent<GAMECAMERA_Script>();
        engine::GameObject* panel = engine::GameObject::Create(GameplayNames::Control_Panel);
        hud = panel->AddComponent<CONTROL_Panel_Script>();
        clearBanner = engine::GameObject::Create("Clear_UI", &panel->transform());
        clearBanner->SetActive(false);
        hud->Clear_UI_OJ = clearBanner;
        timeUpBanner = engine::GameObject::Create("Timeup_UI", &panel->transform());
        timeUpBanner->SetActive(false);
        hud->Timeup_UI_OJ = timeUpBanner;
        engine::GameObject* ground = engine::GameObject::Create(GameplayNames::Ground_Pos_OJ);
        ground->transform().SetPosition({0, 0.25f, 0});
        engine::GameObject* holder = engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ);
        controller = holder->AddComponent<GAMEPLAY_Script>();
    }

    // Destroys every object of the game scene (the manager lives in the persistent scene).
    void ClearScene() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            engine::Destroy(root);
        }
        Frames(1);
        controller = nullptr;
        hud = nullptr;
        rig = nullptr;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context->RunFrame(kStep);
        }
    }

    // Runs frames until the controller is in play (the fourth frame of the scene does play work).
    void StartGame(GAMEPLAY_MODE mode, int stage = 1) {
        BuildScene(mode, stage);
        Frames(3);
        ASSERT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    }

    int QuestCount(int index) {
        for (auto* map :
             {&Game().Quest_Daily_Class, &Game().Quest_Repeat_Class, &Game().Quest_Achievement_Class}) {
            if (auto* entry = map->find(index)) {
                return entry->Count;
            }
        }
        ADD_FAILURE() << "quest " << index << " has no progress entry";
        return -1;
    }
};
