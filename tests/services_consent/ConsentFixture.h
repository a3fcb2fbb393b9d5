// A fresh engine and game manager per test, with a scripted ad manager and a consent SDK of the test's
// choice.
#pragma once

#include "common/Link_Script.h"
#include "engine/core/Context.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/ScriptedAdManager.h"
#include "platform/clock/FixedClock.h"
#include "platform/consent/ConsentSdkSystem.h"
#include "platform/consent/ScriptedConsentSdk.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "services/Consent_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Gives each consent test a new engine context, in-memory services and an ad manager whose
// recorded calls show whether ads were started. SetUp installs no consent SDK: a test calls UseSdk
// before its request, or leaves it out to run without one. Frames then moves the pending callbacks
// along, and AdStarts picks the Initialize calls out of the ad manager's log.
class ConsentFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    platform::ScriptedAdManager* ads = nullptr;
    platform::ScriptedConsentSdk* sdk = nullptr;

    void SetUp() override {
        context = std::make_unique<engine::Context>();
        context->time.fixedFrameTime = 1.0f / 60;
        GameServices services;
        services.prefs = &store;
        services.clock = &clock;
        services.device = &device;
        Link_Script::Install(services);
        ads = static_cast<platform::ScriptedAdManager*>(&platform::AdManagerSystem::Install(
            std::make_unique<platform::ScriptedAdManager>(device, context->callbacks)));
    }

    // The services are let go first, while the engine context is still alive.
    void TearDown() override {
        Link_Script::Reset();
        context.reset();
    }

    // Needs the context that SetUp makes. The consent system owns the SDK; sdk only borrows it and
    // stays null until this call.
    void UseSdk(platform::ScriptedConsentSettings settings) {
        sdk = static_cast<platform::ScriptedConsentSdk*>(&platform::ConsentSdkSystem::Install(
            std::make_unique<platform::ScriptedConsentSdk>(context->callbacks, settings)));
    }

    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            context->RunFrame(1.0f / 60);
        }
    }

    // The ad manager's Initialize calls so far.
    std::vector<std::string> AdStarts() const {
        std::vector<std::string> starts;
        for (const std::string& call : ads->Calls()) {
            if (call.starts_with("Initialize")) {
                starts.push_back(call);
            }
        }
        return starts;
    }
};
