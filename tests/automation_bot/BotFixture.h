// A whole game as the app starts it (every scene and template, the game manager over a memory
// store), a scene loaded for a mode and stage, and the bot playing it at a fixed step and seed.
#pragma once

#include "support/WholeGameSession.h"

#include "automation/game/Bot.h"
#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

class BotFixture : public ::testing::Test {
protected:
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    static constexpr float kStep = 1.0f / 60;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<automation::Bot> bot;
    int frames = 0;

    void SetUp() override {
        context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
    }

    void TearDown() override {
        bot.reset();
        testsupport::EndGame(context);
    }

    Link_Script& Game() { return Link_Script::i(); }

    // The scene of the stage with the mode and selections the main menu sets.
    void LoadStage(int stage) {
        Game().GamePlay_Mode = GAMEPLAY_MODE::STAGE;
        Game().Select_Stage_Index = stage;
        Game().Select_Area_Index = (stage - 1) / GAMEPLAY_Script::Stages_Per_Area + 1;
        engine::SceneManager::LoadScene(GAMEPLAY_Script::Stage_Scene_Name(stage));
    }

    void LoadMode(GAMEPLAY_MODE mode, const std::string& scene) {
        Game().GamePlay_Mode = mode;
        engine::SceneManager::LoadScene(scene);
    }

    GAMEPLAY_Script* Controller() {
        engine::GameObject* holder = engine::GameObject::Find("GamePlay_Script_OJ");
        return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    }

    // Frames of the bot's play until done() holds after a frame; false when limit frames ran first.
    bool PlayUntil(const std::function<bool()>& done, int limit, automation::Bot::Settings settings = {}) {
        if (!bot) {
            bot = std::make_unique<automation::Bot>(settings);
        }
        for (int i = 0; i < limit; ++i) {
            context->RunFrame(kStep);
            ++frames;
            if (done()) {
                return true;
            }
            bot->Act();
        }
        return false;
    }

    std::string Where() {
        GAMEPLAY_Script* game = Controller();
        if (game == nullptr) {
            return "no controller in scene " + engine::SceneManager::GetActiveScene().name();
        }
        return "state " + std::to_string(static_cast<int>(game->GamePlay_State)) + ", wave " +
               std::to_string(game->Wave_NOW) + "/" + std::to_string(game->Wave_MAX) + ", kills " +
               std::to_string(game->Result_Kill_Count) + ", hp " + std::to_string(game->Player_HP) +
               ", live " + std::to_string(game->Zombie_Script.size()) + ", frames " + std::to_string(frames) +
               ", firing frames " + std::to_string(bot ? bot->tally().framesFiring : 0) + ", grenades " +
               std::to_string(bot ? bot->tally().grenades : 0);
    }
};
