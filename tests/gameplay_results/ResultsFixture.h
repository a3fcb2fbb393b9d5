// A running game scene with the real HUD, camera rig and ending panels, a scripted advertisement
// layer, a fixed clock and a fixed step; the player drives it through the driver.
#pragma once

#include "support/GameTestSession.h"

#include "automation/Driver.h"
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/SAVE_Script.h"
#include "content/hud/HudContent.h"
#include "content/results/ResultContent.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "gameplay/GAMEOVER_Panel_Script.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/RESULT_Panel_Script.h"
#include "gameplay/ScriptedRewardAdService.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class ResultsFixture : public ::testing::Test {
protected:
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    static constexpr float kStep = 1.0f / 60;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<automation::Driver> driver;
    std::shared_ptr<ScriptedRewardAdService> ads = std::make_shared<ScriptedRewardAdService>();
    GAMEPLAY_Script* controller = nullptr;

    void SetUp() override {
        clock.SetLocal({.year = 2026, .month = 3, .day = 14, .hour = 10});
        context = testsupport::StartGame(testsupport::ServicesOver(store, clock, device), kStep, 7, [] {
            engine::Screen::SetResolution(1280, 720);
            content::RegisterHudTemplates();
            content::RegisterResultTemplates();
        });
        for (int step = 0; step < 10; ++step) {
            Game().Tutorial_Check[step] = 1;
        }
        driver = std::make_unique<automation::Driver>([this] { context->RunFrame(kStep); }, &store);
    }

    void TearDown() override {
        driver.reset();
        testsupport::EndGame(context);
    }

    Link_Script& Game() { return Link_Script::i(); }

    void Frames(int count) { driver->WaitFrames(count); }

    // The scene objects a game needs, then the controller, run until it is in play.
    void StartGame(GAMEPLAY_MODE mode, int stage = 1) {
        Game().GamePlay_Mode = mode;
        Game().Select_Stage_Index = stage;
        Game().Select_Area_Index = (stage - 1) / 20 + 1;
        content::BuildCameraSet();
        content::BuildStageHud();
        engine::GameObject::Create(GameplayNames::Ground_Pos_OJ);
        controller =
            engine::GameObject::Create(GameplayNames::GamePlay_Script_OJ)->AddComponent<GAMEPLAY_Script>();
        controller->Reward_Ad_Service = ads;
        Frames(3);
        ASSERT_EQ(controller->GamePlay_State, STATE::GAME_PLAY);
    }

    // Destroys the game scene, as leaving it does; the manager and the store stay.
    void LeaveGame() {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            engine::Destroy(root);
        }
        Frames(1);
        controller = nullptr;
    }

    // The player's health runs out; the game-over panel is up after the next frame.
    void Die() {
        controller->Player_HP = 0;
        controller->GamePlay_State = STATE::GAME_OVER_INIT;
        Frames(1);
        ASSERT_EQ(controller->GamePlay_State, STATE::GAME_OVER);
    }

    // The game is won now: the countdown's last frame settles it and shows the result panel.
    void Win() {
        controller->GamePlay_State = STATE::GAME_RESULT_INIT;
        controller->Result_View_Time = 0;
        Frames(1);
        ASSERT_EQ(controller->GamePlay_State, STATE::GAME_RESULT);
    }

    GAMEOVER_Panel_Script* GameOverPanel() { return controller->GameOver_Panel_Script.Get(); }
    RESULT_Panel_Script* ResultPanel() { return controller->Result_Panel_Script.Get(); }

    bool Shown(const std::string& name) { return driver->IsShown(name); }
    std::string TextOf(const std::string& name) { return driver->TextOf(name); }

    // Quests stop counting at their target; tests that count several games start each from zero.
    void ResetQuests() {
        for (auto* map :
             {&Game().Quest_Daily_Class, &Game().Quest_Repeat_Class, &Game().Quest_Achievement_Class}) {
            for (auto& [index, entry] : *map) {
                entry.Count = 0;
            }
        }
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
