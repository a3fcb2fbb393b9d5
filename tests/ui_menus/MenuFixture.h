// A whole game on a profile of its own, with a menu scene holding the stage select panel.
#pragma once

#include "support/WholeGameFixture.h"

#include "common/CommonNames.h"
#include "content/hud/HudContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/STAGE_SELECT_UI_Script.h"
#include "ui/focus/MenuFocus.h"

#include <string>

class MenuFixture : public testsupport::WholeGameFixture {
protected:
    // A menu scene: the canvas with the keyboard and pad focus, and nothing else on it yet.
    void LoadMenuScene() {
        engine::SceneManager::Register("Menu_Test", [](engine::Scene&) {
            engine::GameObject* canvas = content::BuildHudCanvas();
            canvas->AddComponent<MenuFocus>();
        });
        engine::SceneManager::LoadScene("Menu_Test");
        driver->WaitUntil([] { return engine::GameObject::Find(CommonNames::Canvas) != nullptr; },
                          "the menu scene", 10);
    }

    // The panel as the main menu opens it: loaded under the canvas, shown at the highest open area.
    STAGE_SELECT_UI_Script& OpenStageSelect() {
        if (panel == nullptr) {
            LoadMenuScene();
            engine::Transform* made =
                Game().Prefab_Load("0_MainMenu_Prefab/", MainMenuNames::Stage_Select_Panel);
            panel = made->gameObject().GetComponent<STAGE_SELECT_UI_Script>();
        }
        panel->Panel_View(true);
        panel->Stage_Select_UI_Init(Game().Area_Data_MAX_Check());
        driver->WaitFrames(1);
        return *panel;
    }

    // Opens areas 1 to count, each with its stage 1 open.
    void OpenAreas(int count) {
        for (int area = 1; area <= count; ++area) {
            Game().Area_Data_Make(area);
        }
    }

    std::string Sprite(const std::string& image) {
        return driver->Find(image)->GetComponent<engine::Image>()->spriteName();
    }

    static std::string Card(int k, const char* part) {
        return std::string(part) + " (" + std::to_string(k) + ")";
    }

    STAGE_SELECT_UI_Script* panel = nullptr;
};
