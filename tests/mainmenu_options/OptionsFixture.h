// The whole game with the option panel open on a canvas of its own, a network client and a gift peer.
#pragma once

#include "LoopbackPeer.h"
#include "support/WholeGameFixture.h"

#include "common/ALLDATA.h"
#include "common/CloudSaveClient.h"
#include "common/CommonNames.h"
#include "common/GameEnums.h"
#include "common/INVENTORY_Script.h"
#include "common/SoundManagerHooks.h"
#include "content/ContentRegistry.h"
#include "content/hud/HudContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/OPTION_UI_Script.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/http/HttpClient.h"
#include "support/BuildPaths.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

class OptionsFixture : public testsupport::WholeGameFixture {
protected:
    std::unique_ptr<platform::HttpClient> http;
    // Set before the start, the run writes its analytics events there.
    std::string analyticsPath;
    std::unique_ptr<platform::AnalyticsFile> analytics;
    std::unique_ptr<LoopbackPeer> peer;
    OPTION_UI_Script* panel = nullptr;

    void SetUp() override {
        peer = std::make_unique<LoopbackPeer>();
        StartWithGiftServer(peer->Url());
    }

    void TearDown() override {
        panel = nullptr;
        // The client first: its workers finish before the engine whose queue they post to goes.
        http.reset();
        testsupport::WholeGameFixture::TearDown();
        analytics.reset();
        peer.reset();
    }

    // The whole game as StartWholeGame makes it, with a network client on the new engine's frame
    // queue and the gift server at url.
    void StartWithGiftServer(const std::string& url) {
        // What an earlier backup came to is no business of this run.
        CloudSaveClient::Note_Outcome({});
        ALLDATA::Clear();
        ALLDATA::SetResourceReader({});
        ALLDATA::SetAssetRoot(testsupport::AssetsDir());
        ALLDATA::Load_All();
        INVENTORY_Script::Clear();
        context = std::make_unique<engine::Context>();
        context->time.fixedFrameTime = kStep;
        engine::Resources::SetAssetRoot(testsupport::AssetsDir());
        engine::Random::InitState(1);
        content::RegisterAll();
        http = std::make_unique<platform::HttpClient>(context->callbacks);
        GameServices services = testsupport::ServicesOver(store, clock, device);
        services.http = http.get();
        services.serviceUrl = url;
        if (!analyticsPath.empty()) {
            analytics = std::make_unique<platform::AnalyticsFile>(analyticsPath, clock, context->callbacks);
            services.analytics = analytics.get();
        }
        InstallSoundManagerHooks(services);
        Link_Script::Install(services);
        Link_Script::i().Start_Up_Data_Load();
        for (int& done : Link_Script::i().Tutorial_Check) {
            done = 1;
        }
        driver = std::make_unique<automation::Driver>([this] { context->RunFrame(kStep); }, &store);
        engine::SceneManager::Register("Option_Test", [](engine::Scene&) { content::BuildHudCanvas(); });
        engine::SceneManager::LoadScene("Option_Test");
        driver->WaitUntil([] { return engine::GameObject::Find(CommonNames::Canvas) != nullptr; },
                          "the canvas", 10);
        Open();
    }

    void Open() {
        engine::Transform* made = Game().Prefab_Load("0_MainMenu_Prefab/", MainMenuNames::Option_UI_Panel);
        ASSERT_NE(made, nullptr);
        panel = made->gameObject().GetComponent<OPTION_UI_Script>();
        panel->Option_UI_Init();
        driver->WaitFrames(1);
    }

    std::optional<float> CommittedFloat(std::string_view key) const {
        for (const platform::PreferenceEntry& entry : store.CommittedEntries()) {
            if (entry.key == key) {
                if (const auto* number = std::get_if<float>(&entry.value)) {
                    return *number;
                }
            }
        }
        return std::nullopt;
    }

    // Runs frames until the condition holds, pausing a little between frames so that real time
    // passes for the network client.
    void WaitReal(const std::function<bool()>& condition, const std::string& what, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "waited " << seconds << " s for " << what;
            driver->WaitFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};
