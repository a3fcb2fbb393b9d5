// A fresh engine context, in-memory store, fixed clock and device per test with the shipped rule
// tables, and helpers to start a game on the store, wipe it, and take snapshots of what it holds.
#pragma once

#include "common/ALLDATA.h"
#include "common/GAME_SERVICE.h"
#include "common/INVENTORY_Script.h"
#include "common/Link_Script.h"
#include "common/Link_Script_Backup.h"
#include "engine/core/Context.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/json/JsonValue.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class BackupFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;

    void SetUp() override {
        ALLDATA::Clear();
        ALLDATA::SetResourceReader({});
        ALLDATA::SetAssetRoot(testsupport::AssetsDir());
        ALLDATA::Load_All();
        ASSERT_FALSE(ALLDATA::WEAPON_DATA.empty())
            << "the packed tables are missing from " << testsupport::AssetsDir();
        platform::LocalDateTime local;
        local.year = 2026;
        local.month = 3;
        local.day = 5;
        local.hour = 12;
        local.utcOffsetMinutes = 540;
        ASSERT_TRUE(clock.SetLocal(local));
        GAME_SERVICE::Reset();
        StartGame();
    }
    void TearDown() override {
        Link_Script::Reset();
        context.reset();
        INVENTORY_Script::Clear();
        GAME_SERVICE::Reset();
        ALLDATA::Clear();
        ALLDATA::SetAssetRoot("assets");
    }

    // A new run of the game on the current store, through the start-up loads and the attendance
    // check, as the main menu's first start does.
    void StartGame() {
        Link_Script::Reset();
        context.reset();
        INVENTORY_Script::Clear();
        context = std::make_unique<engine::Context>();
        GameServices services;
        services.prefs = &store;
        services.clock = &clock;
        services.device = &device;
        Link_Script::Install(services);
        Game().Start_Up_Data_Load();
        Game().Attend_Data_Load();
    }
    // Another device: nothing stored, a first run.
    void StartOnFreshStore() {
        Link_Script::Reset();
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
        StartGame();
    }

    Link_Script& Game() { return Link_Script::i(); }
    Link_Script_Backup Backup() { return Link_Script_Backup(Game()); }

    std::string ExportBlob() {
        Backup().GameCenter_Data_Save_Make();
        return Game().Send_GameCenter_Data;
    }

    // Every stored key and value, one dump line each.
    std::vector<std::string> StoreLines() const {
        std::vector<std::string> lines;
        for (const auto& entry : store.Entries()) {
            lines.push_back(entry.DumpLine());
        }
        return lines;
    }

    static platform::JsonValue ParseBlob(const std::string& text) {
        auto parsed = platform::JsonValue::Parse(text);
        EXPECT_TRUE(parsed && parsed->AsObject()) << text;
        return parsed ? *parsed : platform::JsonValue(platform::JsonValue::Object{});
    }
    static std::size_t SectionSize(const platform::JsonValue& blob, int section) {
        const platform::JsonValue* member = blob.Find(std::to_string(section));
        EXPECT_TRUE(member && member->AsArray()) << "section " << section;
        return member && member->AsArray() ? member->AsArray()->size() : 0;
    }
};
