// The shared top bar of panels shown in both the main menu and a game scene: coins, gold, plus buttons.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string_view>

class MAINMENU_Script;
class GAMEPLAY_Script;

class Top_UI_Panel_Script : public engine::Behaviour {
public:
    Top_UI_Panel_Script();

    // Set by the layout; the plus buttons may be absent.
    engine::Ref<engine::Text> Coin_Text, Gold_Text;
    engine::Ref<engine::GameObject> Coin_Plus_Button_OJ, Gold_Plus_Button_OJ;

    bool _isMainMenuScene = false;
    engine::Ref<::MAINMENU_Script> _mainMenuScript;
    engine::Ref<::GAMEPLAY_Script> _gamePlayScript;
    // The values last written, -1 before the first.
    int _prevCoin = -1;
    int _prevGold = -1;

    void Plus_Button_View(bool view);
    void Open_Shop(int shopType);
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Panel_View(int View_Check);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Write_Currencies(bool always);
};
