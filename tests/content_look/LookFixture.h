// A fresh engine and game manager with the shipped tables and layouts, a profile past the tutorial.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/GameTestSession.h"

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "content/hud/HudContent.h"
#include "content/stage_scenes/StageScenes.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/zombies/ZombieTemplates.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

class LookFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;

    void SetUp() override {
        context = testsupport::StartGame(testsupport::ServicesOver(store, clock, device), kStep, 1, [] {
            content::RegisterHudTemplates();
            content::RegisterZombieTemplates();
            content::RegisterWeaponTemplates();
            content::RegisterStageScenes();
        });
        // These tests read the frames the renderer queues, which a headless run skips by default.
        context->System<engine::Renderer>().QueueHeadlessFrames(true);
        // Past the in-game tutorial, so a stage starts its waves.
        for (int& step : Link_Script::i().Tutorial_Check) {
            step = 1;
        }
    }

    void TearDown() override { testsupport::EndGame(context); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            context->RunFrame(kStep);
        }
    }

    // Loads a game scene as the main menu would, as the first stage of area 1 in its mode.
    void LoadGameScene(std::string_view name) {
        Link_Script& game = Link_Script::i();
        game.GamePlay_Mode = name == "Survival"          ? GAMEPLAY_MODE::SURVIVAL
                             : name == "Trial"           ? GAMEPLAY_MODE::TRIAL
                             : name.starts_with("BONUS") ? GAMEPLAY_MODE::BONUS
                                                         : GAMEPLAY_MODE::STAGE;
        game.Select_Area_Index = 1;
        game.Select_Stage_Index = 1;
        game.Weapon_Trial_Index = 11000;
        engine::SceneManager::LoadScene(name);
        Frames(6);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), name);
    }

    // Every object of the active scene, shown or hidden, parents before children.
    static std::vector<engine::GameObject*> AllObjects() {
        std::vector<engine::GameObject*> all;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            Collect(*root, all);
        }
        return all;
    }

    static void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& into) {
        into.push_back(&object);
        for (engine::Transform* child : object.transform().GetChildren()) {
            Collect(child->gameObject(), into);
        }
    }

    // The object of that name in the active scene, shown or hidden.
    static engine::GameObject* Named(std::string_view name) {
        for (engine::GameObject* object : AllObjects()) {
            if (object->name() == name) {
                return object;
            }
        }
        return nullptr;
    }

    // True when object is below (or is) an object of that name.
    static bool Under(const engine::GameObject& object, std::string_view name) {
        for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
            if (at->gameObject().name() == name) {
                return true;
            }
        }
        return false;
    }
};
