// The shared top bar: it rewrites a counter only when its value changed, and opens the shop of its scene.
#include "mainmenu/Top_UI_Panel_Script.h"

#include "common/Button_Script.h"
#include "common/Link_Script.h"
#include "engine/core/SceneManager.h"
#include "gameplay/GAMEPLAY_Script.h"
#include "gameplay/GameplayNames.h"
#include "gameplay/HudElements.h"
#include "mainmenu/MAINMENU_Script.h"

// Keeps the coin and gold counters in step with the balances in Link_Script and turns the two plus
// buttons into a shop request. Awake decides once which controller the bar talks to, the main
// menu's or the game's, and Open_Shop relies on that choice. Enabling the bar writes both
// counters; after that, every update compares the balances with the last written values, so code
// that changes a balance need not notify the bar.
Top_UI_Panel_Script::Top_UI_Panel_Script() {
    Button_Script::Listen(*this, Button_Script::Button_Up_Event,
                          [this](const std::string& name) { Button_Up_Event(name); });
}

void Top_UI_Panel_Script::Awake() {
    _isMainMenuScene = engine::SceneManager::GetActiveScene().name() == MAINMENU_Script::Scene_Name;
    if (_isMainMenuScene) {
        _mainMenuScript = MAINMENU_Script::Find();
    } else if (engine::GameObject* holder = engine::GameObject::Find(GameplayNames::GamePlay_Script_OJ)) {
        _gamePlayScript = holder->GetComponent<GAMEPLAY_Script>();
    }
}

void Top_UI_Panel_Script::OnEnable() {
    Write_Currencies(true);
}

void Top_UI_Panel_Script::Update() {
    Write_Currencies(false);
}

void Top_UI_Panel_Script::Write_Currencies(bool always) {
    const Link_Script& link = Link_Script::i();
    // A balance going from 500 to 700 is written once, and later frames skip the formatting until
    // it changes again.
    if (always || link.User_Coin != _prevCoin) {
        _prevCoin = link.User_Coin;
        hud::Write(Coin_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, _prevCoin));
    }
    if (always || link.User_Gold != _prevGold) {
        _prevGold = link.User_Gold;
        hud::Write(Gold_Text, Link_Script::String_Format(STRING_FORMAT::INTEGER_COMMA, _prevGold));
    }
}

void Top_UI_Panel_Script::Plus_Button_View(bool view) {
    hud::Show(Coin_Plus_Button_OJ, view);
    hud::Show(Gold_Plus_Button_OJ, view);
}

void Top_UI_Panel_Script::Open_Shop(int shopType) {
    // The menu takes the shop type as its enum and the game as a plain int, hence the cast in one
    // branch only. Without a controller the press does nothing.
    if (_isMainMenuScene) {
        if (MAINMENU_Script* menu = _mainMenuScript.Get()) {
            menu->Shop_UI_Button_Event(static_cast<SHOP_TYPE>(shopType));
        }
    } else if (GAMEPLAY_Script* game = _gamePlayScript.Get()) {
        game->Shop_UI_View(true, shopType);
    }
}

void Top_UI_Panel_Script::Button_Up_Event(std::string_view Button_OJ_Name) {
    if (Button_OJ_Name == "Coin_Plus_Button") {
        Open_Shop(static_cast<int>(SHOP_TYPE::COIN));
    } else if (Button_OJ_Name == "Gold_Plus_Button") {
        Open_Shop(static_cast<int>(SHOP_TYPE::GOLD));
    }
}

void Top_UI_Panel_Script::Panel_View(int View_Check) {
    gameObject().SetActive(View_Check == 1);
}
