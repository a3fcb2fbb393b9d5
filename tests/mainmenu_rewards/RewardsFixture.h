// The whole game over the shipped tables, a menu-like scene with a canvas, scripted ads and a
// touch driver: a reward panel is made from its template and played by touch.
#pragma once

#include "support/WholeGameFixture.h"

#include "common/CommonNames.h"
#include "content/hud/HudContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdManagerSystem.h"
#include "platform/ads/ScriptedAdManager.h"
#include "services/AD_Script.h"

#include <memory>
#include <string>
#include <string_view>

class RewardsFixture : public testsupport::WholeGameFixture {
protected:
    static constexpr std::string_view kScene = "Rewards_Test";

    platform::ScriptedAdManager* ads = nullptr;

    void SetUp() override {
        StartWholeGameAt(1);
        auto made = std::make_unique<platform::ScriptedAdManager>(device, context->callbacks);
        ads = made.get();
        platform::AdManagerSystem::Install(std::move(made));
        engine::SceneManager::Register(std::string(kScene),
                                       [](engine::Scene&) { content::BuildHudCanvas(); });
        engine::SceneManager::LoadScene(std::string(kScene));
        driver->WaitUntil([] { return engine::GameObject::Find(CommonNames::Canvas) != nullptr; },
                          "the canvas", 10);
        AD_Script::Init_Ad_Manager(true);
        driver->WaitSeconds(ads->Settings().loadSeconds + 0.1f);
    }

    // The panel's script, made from its template under the canvas as the menu makes it.
    template <class Panel>
    Panel* Open(std::string_view path, std::string_view name) {
        engine::Transform* made = Game().Prefab_Load(path, name);
        return made != nullptr ? made->gameObject().GetComponent<Panel>() : nullptr;
    }

    // A finger down and up on the middle of this very object (names of card buttons repeat).
    void TapObject(engine::GameObject& object) {
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        const engine::Rect area = rect.canvasRect();
        engine::Canvas* canvas = rect.rootCanvas();
        ASSERT_NE(canvas, nullptr);
        const engine::Vector2 low = canvas->CanvasToScreenPoint({area.xMin(), area.yMin()});
        const engine::Vector2 high = canvas->CanvasToScreenPoint({area.xMax(), area.yMax()});
        driver->Touch((low + high) * 0.5f);
        driver->ReleaseTouch();
    }

    // The child of that name under parent, searched depth first.
    static engine::GameObject* Child(engine::GameObject& parent, std::string_view name) {
        engine::Transform* found = parent.transform().FindDescendant(name);
        return found != nullptr ? &found->gameObject() : nullptr;
    }

    // Runs frames until the rewarded ad on screen has closed and its report has arrived.
    void WatchAd() {
        driver->WaitUntil([this] { return !ads->IsShowing(platform::AdFormat::Rewarded); }, "the ad to close",
                          600);
        driver->WaitSeconds(AD_Script::Reward_Report_Delay + 0.1f);
    }
};
