// A fresh engine, store and game manager per test with the shipped tables, the camera rig, and one
// weapon model at a time set up the way a stage sets it up; fixed step, fixed seed.
#pragma once

#include "common/ALLDATA.h"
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
#include "gameplay/GAMECAMERA_Script.h"
#include "gameplay/WEAPON_Script.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WeaponFixture : public ::testing::Test {
protected:
    using RELOAD = WEAPON_Script::RELOAD_STATE;
    using ZOOM = WEAPON_Script::ZOOM_STATE;
    using BARRELS = WEAPON_Script::MINIGUN_BARRELS_STATE;

    float step = 1.0f / 60;
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    GAMECAMERA_Script* rig = nullptr;

    void SetUp() override {
        ALLDATA::Clear();
        ALLDATA::SetResourceReader({});
        ALLDATA::SetAssetRoot(testsupport::AssetsDir());
        ALLDATA::Load_All();
        INVENTORY_Script::Clear();
        context = std::make_unique<engine::Context>();
        context->time.fixedFrameTime = step;
        engine::Random::InitState(7);
        GameServices services;
        services.prefs = &store;
        services.clock = &clock;
        services.device = &device;
        Link_Script::Install(services);
        Game().GamePlay_Mode = GAMEPLAY_MODE::STAGE;
        // No quick reloads unless a test gives some: the manager starts a new player with a stock.
        Game().User_Item_Count[ItemSlot::Quick_Reload] = 0;
        content::RegisterWeaponTemplates();
        rig = content::BuildCameraSet()->GetComponent<GAMECAMERA_Script>();
    }

    void TearDown() override {
        Link_Script::Reset();
        context.reset();
        INVENTORY_Script::Clear();
        ALLDATA::Clear();
        ALLDATA::SetAssetRoot("assets");
    }

    Link_Script& Game() { return Link_Script::i(); }

    const ALLDATA::WEAPON_DATA_CLASS& Record(int key) {
        auto found = ALLDATA::WEAPON_DATA.find(key);
        EXPECT_NE(found, ALLDATA::WEAPON_DATA.end()) << "weapon " << key;
        return found->second;
    }

    // The stage's set-up of one weapon: record copied, reserve given, Weapon_Init, then shown and
    // left until "Ready" is over. Magazine and reserve are then set as the test asks.
    WEAPON_Script* Weapon(int key, int magazine, int reserve) {
        engine::GameObject* model = content::BuildWeaponModel(key);
        EXPECT_NE(model, nullptr) << "weapon " << key;
        if (model == nullptr) {
            return nullptr;
        }
        auto* weapon = model->GetComponent<WEAPON_Script>();
        weapon->Weapon_Data_Copy(Record(key));
        weapon->Totoal_Bullet = reserve;
        weapon->Magazine_NOW = 0;
        weapon->Weapon_Init();
        weapon->Weapon_View(true);
        RunUntil([&] { return !weapon->Animation_isPlaying(); }, 2);
        weapon->Magazine_NOW = magazine;
        weapon->Totoal_Bullet = reserve;
        return weapon;
    }

    engine::ClipPlayer& Clips(WEAPON_Script* weapon) {
        return *weapon->gameObject().GetComponent<engine::ClipPlayer>();
    }

    void Frame() { context->RunFrame(step); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // Frames until done() holds (checked before each frame); returns the seconds it took, or a
    // negative value when limit seconds pass first.
    float RunUntil(const std::function<bool()>& done, float limit) {
        float elapsed = 0;
        while (!done()) {
            if (elapsed > limit) {
                return -1;
            }
            Frame();
            elapsed += step;
        }
        return elapsed;
    }
};
