// A fresh engine context, in-memory store, fixed clock and scripted device per test, with the
// shipped rule tables loaded, and a way to "restart the game" on the same store.
#pragma once

#include "common/ALLDATA.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class ProfileFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    std::vector<float> effectVolumes, musicVolumes;
    std::vector<int> sentAchievements;
    int loopStops = 0;
    bool consentRegion = false;

    void SetUp() override {
        ALLDATA::Clear();
        ALLDATA::SetResourceReader({});
        ALLDATA::SetAssetRoot(testsupport::AssetsDir());
        ALLDATA::Load_All();
        SetDay(2026, 3, 5);
        device.SetUniqueId("a1b2c3d4e5f6a7b8c9d0");
        Restart();
    }
    void TearDown() override {
        Link_Script::Reset();
        context.reset();
        INVENTORY_Script::Clear();
        ALLDATA::Clear();
        ALLDATA::SetAssetRoot("assets");
    }

    // A new run of the game on the same store: new engine state, new manager, the weapon cards of
    // the last run forgotten as a process restart forgets them.
    void Restart() {
        Link_Script::Reset();
        context.reset();
        INVENTORY_Script::Clear();
        context = std::make_unique<engine::Context>();
        GameServices services;
        services.prefs = &store;
        services.clock = &clock;
        services.device = &device;
        services.setEffectVolume = [this](float v) { effectVolumes.push_back(v); };
        services.setMusicVolume = [this](float v) { musicVolumes.push_back(v); };
        services.stopLoopingAudio = [this] { ++loopStops; };
        services.inConsentRegion = [this] { return consentRegion; };
        services.sendAchievement = [this](int index) { sentAchievements.push_back(index); };
        Link_Script::Install(services);
    }

    void SetDay(int year, int month, int day) {
        platform::LocalDateTime local;
        local.year = year;
        local.month = month;
        local.day = day;
        local.hour = 12;
        local.utcOffsetMinutes = 540;
        ASSERT_TRUE(clock.SetLocal(local));
    }

    Link_Script& Game() { return Link_Script::i(); }
};
