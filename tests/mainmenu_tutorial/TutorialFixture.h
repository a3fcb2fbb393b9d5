// A whole game on a fresh profile (no tutorial page done), a touch driver, and a stand-in main menu.
#pragma once

#include "support/GameTestSession.h"

#include "automation/Driver.h"
#include "common/Link_Script.h"
#include "common/SoundManagerHooks.h"
#include "common/Tutorial_Panel_Base.h"
#include "content/ContentRegistry.h"
#include "content/hud/HudContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "mainmenu/TUTORIAL_UI_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TutorialFixture : public ::testing::Test {
protected:
    using STATE = GAMEPLAY_Script::GAMEPLAY_STATE;
    static constexpr float kStep = 1.0f / 60;
    static constexpr int kFramesPerSecond = 60;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::unique_ptr<automation::Driver> driver;
    // Clicks of the stand-in menu's real buttons, by name.
    std::map<std::string, int, std::less<>> clicks;

    void SetUp() override {
        GameServices services = testsupport::ServicesOver(store, clock, device);
        InstallSoundManagerHooks(services);
        context = testsupport::StartGame(services, kStep, 1);
        content::RegisterAll();
        driver = std::make_unique<automation::Driver>([this] { context->RunFrame(kStep); }, &store);
    }

    void TearDown() override {
        driver.reset();
        testsupport::EndGame(context);
    }

    Link_Script& Game() { return Link_Script::i(); }

    void LoadStage(int stage) {
        Game().GamePlay_Mode = GAMEPLAY_MODE::STAGE;
        Game().Select_Stage_Index = stage;
        Game().Select_Area_Index = (stage - 1) / GAMEPLAY_Script::Stages_Per_Area + 1;
        engine::SceneManager::LoadScene(GAMEPLAY_Script::Stage_Scene_Name(stage));
    }

    GAMEPLAY_Script* Controller() {
        engine::GameObject* holder = engine::GameObject::Find("GamePlay_Script_OJ");
        return holder != nullptr ? holder->GetComponent<GAMEPLAY_Script>() : nullptr;
    }

    bool InState(STATE state) {
        GAMEPLAY_Script* game = Controller();
        return game != nullptr && game->GamePlay_State == state;
    }

    TUTORIAL_UI_Script* Panel() { return dynamic_cast<TUTORIAL_UI_Script*>(Game().Tutorial_UI_Script.Get()); }

    int ShownPage() {
        TUTORIAL_UI_Script* panel = Panel();
        return panel != nullptr ? panel->Shown_Page() : -1;
    }

    // Frames run until the panel shows page, at most timeoutFrames.
    int FramesUntilPage(int page, int timeoutFrames) {
        const int start = driver->framesRun();
        driver->WaitUntil([&] { return ShownPage() == page; }, "tutorial page " + std::to_string(page + 1),
                          timeoutFrames);
        return driver->framesRun() - start;
    }

    // A main-menu scene with the canvas and, for every name given, a real button that counts its
    // clicks; the tutorial's buttons press these.
    void LoadMainMenu(std::vector<std::string> realButtons) {
        engine::SceneManager::Register("0_MainMenu", [this, realButtons](engine::Scene&) {
            engine::GameObject* canvas = content::BuildHudCanvas();
            float x = 100;
            for (const std::string& name : realButtons) {
                engine::GameObject* object =
                    engine::GameObject::CreateWith<engine::RectTransform>(name, &canvas->transform());
                auto& rect = static_cast<engine::RectTransform&>(object->transform());
                rect.SetSizeDelta({120, 60});
                rect.SetAnchoredPosition({x, 0});
                x += 130;
                object->AddComponent<engine::Image>();
                auto* button = object->AddComponent<engine::Button>();
                button->onClick.AddListener([this, name] { ++clicks[name]; });
            }
        });
        engine::SceneManager::LoadScene("0_MainMenu");
        driver->WaitUntil([] { return engine::GameObject::Find("Canvas") != nullptr; }, "the main menu", 10);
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

    std::optional<int> CommittedFlag(int step) const {
        return CommittedInt("Tutorial_Check" + std::to_string(step));
    }

    std::vector<int> Flags() { return {Game().Tutorial_Check.begin(), Game().Tutorial_Check.begin() + 10}; }
};
