// A fresh engine, game manager and scripted ad manager per test, with a canvas and a spinner.
#pragma once

#include "common/ALLDATA.h"
#include "common/CommonNames.h"
#include "common/Link_Script.h"
#include "common/Loading_Rotation_Panel_Script.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/ScriptedAdManager.h"
#include "platform/clock/FixedClock.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "services/AD_Script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AdsFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.05f;

    struct Outcome {
        AD_CALL_BACK_STATE state;
        double time;
        double unscaledTime;
    };

    std::unique_ptr<engine::Context> context;
    platform::MemoryPreferenceStore store;
    platform::FixedClock clock;
    platform::ScriptedDevice device;
    platform::ScriptedAdManager* ads = nullptr;

    void SetUp() override {
        // The few English texts the ad panels show, as the shipped language file has them.
        ALLDATA::Clear();
        ALLDATA::TextTable english;
        for (const auto& [index, text] : std::vector<std::pair<int, std::string>>{
                 {81, "Grenade"},
                 {2000, "OK"},
                 {2020, "WATCH AD"},
                 {2021, "NO THANKS"},
                 {3402, "The ad couldn't be played.\nPlease try again later."},
                 {500019, "Watch a short ad to get a reward?"}}) {
            english[index] = {index, text};
        }
        ALLDATA::TEXT_DATA[0] = std::move(english);
        context = std::make_unique<engine::Context>();
        context->time.fixedFrameTime = kStep;
        GameServices services;
        services.prefs = &store;
        services.clock = &clock;
        services.device = &device;
        Link_Script::Install(services);
        UseAds({});
        engine::GameObject* canvas =
            engine::GameObject::CreateWith<engine::RectTransform>(CommonNames::Canvas);
        canvas->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = 1;
        canvas->AddComponent<engine::Canvas>();
        engine::Resources::RegisterTemplate(
            "100_Common_Prefab/Loading_Rotation_UI_Panel", [](engine::Transform* parent) {
                engine::GameObject* panel = engine::GameObject::CreateWith<engine::RectTransform>(
                    CommonNames::Loading_Rotation_UI_Panel, parent);
                panel->AddComponent<Loading_Rotation_Panel_Script>();
                return panel;
            });
    }

    void TearDown() override {
        Link_Script::Reset();
        context.reset();
        ALLDATA::Clear();
    }

    // Replaces the run's ad manager; call before the ads are initialised.
    void UseAds(platform::ScriptedAdSettings settings) {
        auto made = std::make_unique<platform::ScriptedAdManager>(device, context->callbacks, settings);
        ads = made.get();
        platform::AdManagerSystem::Install(std::move(made));
    }

    void Frame() { context->RunFrame(kStep); }
    void RunFor(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / kStep - 1e-4f));
        for (int i = 0; i < frames; ++i) {
            Frame();
        }
    }

    // Initialises the ads with consent and waits until both formats have loaded.
    void InitAndLoad() {
        AD_Script::Init_Ad_Manager(true);
        RunFor(ads->Settings().loadSeconds + kStep);
    }

    // A handler that records what it is told and the game time it was told.
    AD_Script::AD_ReceiveDelegate Recorder(std::vector<Outcome>& into) {
        return [&into](AD_CALL_BACK_STATE state) {
            into.push_back({state, engine::Time::timeAsDouble(), engine::Time::unscaledTimeAsDouble()});
        };
    }

    static std::vector<AD_CALL_BACK_STATE> States(const std::vector<Outcome>& outcomes) {
        std::vector<AD_CALL_BACK_STATE> states;
        for (const Outcome& outcome : outcomes) {
            states.push_back(outcome.state);
        }
        return states;
    }

    // Runs frames until the ad on screen has closed; the close reached the wrapper in the last one.
    void WatchUntilClosed() {
        for (int guard = 0; guard < 1000 && ads->IsShowing(platform::AdFormat::Rewarded); ++guard) {
            Frame();
        }
        ASSERT_FALSE(ads->IsShowing(platform::AdFormat::Rewarded));
    }

    static bool SpinnerShown() {
        Loading_Rotation_Panel_Script* spinner = Link_Script::i().Loading_Rotation_Panel_Script.Get();
        return spinner != nullptr && !spinner->gameObject().IsBeingDestroyed();
    }
};
