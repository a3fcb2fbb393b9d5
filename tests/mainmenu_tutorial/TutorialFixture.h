// A whole game on a fresh profile (no tutorial page done), a touch driver, and a stand-in main menu.
#pragma once

#include "support/WholeGameFixture.h"

#include "common/CommonNames.h"
#include "common/Tutorial_Panel_Base.h"
#include "content/hud/HudContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "mainmenu/TUTORIAL_UI_Script.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class TutorialFixture : public testsupport::WholeGameFixture {
protected:
    static constexpr int kFramesPerSecond = 60;

    // Clicks of the stand-in menu's real buttons, by name.
    std::map<std::string, int, std::less<>> clicks;

    // A new player: no tutorial page done.
    void SetUp() override { StartWholeGameAt(1, testsupport::Tutorial::NotStarted); }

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
        driver->WaitUntil([] { return engine::GameObject::Find(CommonNames::Canvas) != nullptr; },
                          "the main menu", 10);
    }

    std::optional<int> CommittedFlag(int step) const {
        return CommittedInt("Tutorial_Check" + std::to_string(step));
    }

    std::vector<int> Flags() { return {Game().Tutorial_Check.begin(), Game().Tutorial_Check.begin() + 10}; }
};
