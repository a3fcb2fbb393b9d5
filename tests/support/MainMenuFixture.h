// A whole game that goes through the main menu: scene and state waits, and a profile set up for them.
#pragma once

#include "support/WholeGameFixture.h"

#include "common/INVENTORY_Script.h"
#include "engine/core/SceneManager.h"
#include "mainmenu/MAINMENU_STATE.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"

#include <string>

namespace testsupport {

class MainMenuFixture : public WholeGameFixture {
protected:
    // A scene change behind the loading panel takes about a second of game time.
    static constexpr int kSceneChangeFrames = 600;

    static MAINMENU_Script* Menu() { return MAINMENU_Script::Find(); }

    // Whether an object of that name is shown now (hidden objects are not looked for).
    static bool Shown(std::string_view name) { return engine::GameObject::Find(name) != nullptr; }

    static bool InMenuState(MAINMENU_STATE state) {
        const MAINMENU_Script* menu = Menu();
        return menu != nullptr && menu->MainMenu_State == state;
    }

    void WaitForScene(const std::string& scene, int frames = kSceneChangeFrames) {
        driver->WaitUntil([&] { return ActiveScene() == scene; }, "scene \"" + scene + "\"", frames);
    }

    void WaitForMenuState(MAINMENU_STATE state, int frames = 120) {
        driver->WaitUntil([&] { return InMenuState(state); },
                          std::string("main-menu state ") + MAINMENU_STATE_Name(state), frames);
    }

    // Today's attendance as taken and every day of it collected, so no attendance panel greets.
    static void Attendance_Done() {
        Game().Attend_Date_Count = 7;
        Game().Attend_Data_Save();
        // The seventh day's gun came with it, so its unlock notice does not greet either.
        if (INVENTORY_Script::WEAPON_CARD_CLASS* gun =
                INVENTORY_Script::W.find(Link_Script::AK5_Weapon_Index)) {
            gun->Lock_State = 2;
            Game().Weapon_Data_Save();
        }
    }

    // The main menu as a game scene returns to it (the launch's first menu has run), on the main panel.
    void OpenMainMenu() {
        Game().OnApplicationStart_Check = false;
        engine::SceneManager::LoadScene(std::string(MAINMENU_Script::Scene_Name));
        WaitForScene(std::string(MAINMENU_Script::Scene_Name), 60);
        WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
        // A gun the profile has earned (three areas opened, the seventh check-in, ...) greets with
        // its unlock notice first; each one closed gives the next check its turn.
        while (driver->IsShown("Weapon_Unlock_Panel_Popup")) {
            driver->Tap(MainMenuNames::Weapon_Unlock_Panel);
            WaitForMenuState(MAINMENU_STATE::MAIN_MENU);
        }
    }
};

}  // namespace testsupport
