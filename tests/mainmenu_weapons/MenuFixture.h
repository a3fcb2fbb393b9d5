// The main menu of a returning player (no title, no greeting due) with a touch driver, and helpers
// for the weapon panel, the gear list and the shop.
#pragma once

#include "support/WholeGameFixture.h"

#include "common/INVENTORY_Script.h"
#include "engine/core/SceneManager.h"
#include "gameplay/ScriptedRewardAdService.h"
#include "mainmenu/MAINMENU_Script.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/SHOP_UI_Script.h"
#include "mainmenu/WEAPON_UI_Script.h"

#include <memory>
#include <string>

class MenuFixture : public testsupport::WholeGameFixture {
protected:
    static constexpr int kFrames = 600;

    void SetUp() override {
        WholeGameFixture::SetUp();
        // Today's check-in is taken, so no greeting stands between the entry and the main panel.
        Game().Attend_Date_Count = 1;
        Game().Attend_Data_Save();
        Game().OnApplicationStart_Check = false;
        Before_Menu();
        engine::SceneManager::LoadScene("0_MainMenu");
        WaitMenu(MAINMENU_STATE::MAIN_MENU);
    }

    // The profile as the test wants it before the menu's entry checks run.
    virtual void Before_Menu() {}

    static MAINMENU_Script* Menu() { return MAINMENU_Script::Find(); }
    static MAINMENU_STATE MenuState() {
        return Menu() != nullptr ? Menu()->MainMenu_State : MAINMENU_STATE::GRAC;
    }

    void WaitMenu(MAINMENU_STATE state) {
        driver->WaitUntil([state] { return MenuState() == state; },
                          std::string("main menu in ") + MAINMENU_STATE_Name(state), kFrames);
    }

    static INVENTORY_Script::WEAPON_CARD_CLASS& Card(int index) { return *INVENTORY_Script::W.find(index); }

    static WEAPON_UI_Script* Weapons() {
        engine::GameObject* panel = Menu()->Weapon_UI_Script.Get();
        return panel != nullptr ? panel->GetComponent<WEAPON_UI_Script>() : nullptr;
    }

    static SHOP_UI_Script* Shop() {
        engine::GameObject* panel = Menu()->Shop_UI_Script.Get();
        return panel != nullptr ? panel->GetComponent<SHOP_UI_Script>() : nullptr;
    }

    // The weapon panel from the main panel's weapon button, opened on slot 1's gun, and then on gun
    // index from its list item (when given).
    WEAPON_UI_Script& OpenWeapons(int index = 0) {
        driver->Tap(MainMenuNames::Weapon_Button);
        WaitMenu(MAINMENU_STATE::WEAPON);
        if (index != 0) {
            driver->Tap(std::to_string(index));
        }
        driver->WaitFrames(2);
        return *Weapons();
    }

    // Rewarded advertisements the test answers.
    std::shared_ptr<ScriptedRewardAdService> Scripted_Ads(SHOP_UI_Script& shop) {
        auto ads = std::make_shared<ScriptedRewardAdService>();
        shop.Reward_Ad_Service = ads;
        return ads;
    }

    std::optional<int> Committed(const std::string& key) const { return CommittedInt(key); }
};
