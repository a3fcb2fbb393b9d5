// A test of the whole game as the app starts it: every scene and template, the game manager over a
// memory store, a fixed step and seed, and a touch driver; with the helpers such tests share.
#pragma once

#include "support/WholeGameSession.h"

#include "automation/Driver.h"
#include "common/GameEnums.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace testsupport {

class WholeGameFixture : public ::testing::Test {
protected:
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    static constexpr float kStep = 1.0f / 60;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<automation::Driver> driver;

    void SetUp() override { StartWholeGameAt(1); }

    void TearDown() override {
        driver.reset();
        EndGame(context);
    }

    // For a fixture of its own seed or profile: the game started, the driver over its frames.
    void StartWholeGameAt(uint64_t seed, Tutorial tutorial = Tutorial::Done) {
        context = StartWholeGame(ServicesOver(store, clock, device), kStep, seed, tutorial);
        driver = std::make_unique<automation::Driver>([this] { context->RunFrame(kStep); }, &store);
    }

    static Link_Script& Game() { return Link_Script::i(); }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // The scene of the stage with the mode and selections the main menu sets.
    static void LoadStage(int stage) {
        Game().GamePlay_Mode = GAMEPLAY_MODE::STAGE;
        Game().Select_Stage_Index = stage;
        Game().Select_Area_Index = (stage - 1) / GAMEPLAY_Script::Stages_Per_Area + 1;
        engine::SceneManager::LoadScene(GAMEPLAY_Script::Stage_Scene_Name(stage));
    }

    static GAMEPLAY_Script* Controller() {
        engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ);
        return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    }

    static bool InState(STATE state) {
        GAMEPLAY_Script* game = Controller();
        return game != nullptr && game->GamePlay_State == state;
    }

    // The integer a restart would find under key (the last committed save), or nullopt.
    std::optional<int> CommittedInt(std::string_view key) const {
        for (const platform::PreferenceEntry& entry : store.CommittedEntries()) {
            if (entry.key == key) {
                if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
                    return *number;
                }
                return std::nullopt;
            }
        }
        return std::nullopt;
    }
};

}  // namespace testsupport
