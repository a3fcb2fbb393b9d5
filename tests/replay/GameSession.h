// One game as the app starts it, for a recording or its replay: a fresh engine, the game manager
// over a memory store filled from the header, the header's seed, clock and scene.
#pragma once

#include "support/WholeGameSession.h"

#include "automation/ReplayHeader.h"
#include "automation/StateHasher.h"
#include "automation/game/GameStateContributors.h"
#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "engine/core/SceneManager.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <cmath>
#include <memory>
#include <string>
#include <variant>

class GameSession {
public:
    // mode is what the main menu would have chosen before loading the scene.
    GameSession(const automation::ReplayHeader& header, GAMEPLAY_MODE mode) : step(header.fixedDt) {
        for (const auto& entry : header.prefs) {
            std::visit([&](const auto& value) { Put(entry.key, value); }, entry.value);
        }
        clock.SetUtcTicks(header.clockUtcTicks);
        clock.SetUtcOffsetMinutes(header.clockUtcOffsetMinutes);
        context =
            testsupport::StartWholeGame(testsupport::ServicesOver(store, clock, device), step, header.seed);
        Link_Script::i().GamePlay_Mode = mode;
        Link_Script::i().Select_Stage_Index = 1;
        Link_Script::i().Select_Area_Index = 1;
        engine::SceneManager::LoadScene(header.scene);
        automation::AddGameStateContributors(hasher);
        hasher.Add("store", automation::StateHasher::StoreContributor(store));
    }

    ~GameSession() { testsupport::EndGame(context); }

    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Frame() {
        context->RunFrame(step);
        clock.Advance(platform::Ticks(std::llround(static_cast<double>(step) * 1e7)));
    }

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    automation::StateHasher hasher;

private:
    void Put(const std::string& key, std::int32_t value) { store.SetInt(key, value); }
    void Put(const std::string& key, float value) { store.SetFloat(key, value); }
    void Put(const std::string& key, const std::string& value) { store.SetString(key, value); }

    float step;
};
