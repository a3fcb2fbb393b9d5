// The whole game over a memory store with a touch driver, for the run's start and its way back.
#pragma once

#include "support/WholeGameSession.h"

#include "automation/Driver.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GAMEPLAY_Script.h"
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

class FrontFixture : public ::testing::Test {
protected:
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    static constexpr float kStep = 1.0f / 60;
    // A scene change behind the loading panel takes about a second of game time.
    static constexpr int kSceneChangeFrames = 600;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<automation::Driver> driver;

    void SetUp() override {
        context = testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), kStep, 1);
        driver = std::make_unique<automation::Driver>([this] { context->RunFrame(kStep); }, &store);
    }

    void TearDown() override {
        driver.reset();
        testsupport::EndGame(context);
    }

    Link_Script& Game() { return Link_Script::i(); }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    void WaitForScene(const std::string& scene) {
        driver->WaitUntil([&] { return ActiveScene() == scene; }, "scene \"" + scene + "\"",
                          kSceneChangeFrames);
    }

    void OpenFrontMenu() {
        engine::SceneManager::LoadScene("0_MainMenu");
        WaitForScene("0_MainMenu");
        driver->WaitShown("Play_Button", 60);
    }

    GAMEPLAY_Script* Controller() {
        engine::GameObject* holder = engine::GameObject::Find("GamePlay_Script_OJ");
        return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    }

    bool InState(STATE state) {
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
