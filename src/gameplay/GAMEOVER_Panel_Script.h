// The game-over panel: the paid continue, the once-a-day advertisement revive and the exit.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/AD_CALL_BACK_STATE.h"

#include <string>
#include <string_view>

class GAMEPLAY_Script;

// Made by the controller on its first game over and shown again on every later one. The object
// references are set by the panel's layout; Ad_Revive_Button_OJ may be absent.
class GAMEOVER_Panel_Script : public engine::Behaviour {
public:
    GAMEOVER_Panel_Script();

    engine::Ref<GAMEPLAY_Script> GamePlay_Script;
    engine::Ref<engine::GameObject> Continue_Button_OJ;
    engine::Ref<engine::Text> Continue_Price_Text;
    engine::Ref<engine::GameObject> GameOver_Text_OJ;
    engine::Ref<engine::GameObject> Survival_GameOver_Text_OJ;
    engine::Ref<engine::Text> Survival_Wave_Text;
    engine::Ref<engine::Text> Survival_Score_Text;
    engine::Ref<engine::GameObject> Ad_Revive_Button_OJ;
    // The wave and score row (stage and survival) and the note under a continue the gold does not
    // pay for.
    engine::Ref<engine::GameObject> Figures_OJ;
    engine::Ref<engine::GameObject> No_Gold_Note_OJ;
    bool _adReviveUsed = false;
    // Where each of the two offers stands when both are shown; one alone stands in the middle.
    static constexpr float Offer_Offset_X = 190;
    // The price in the layout's dark print on the accent button, or red when the gold is short.
    static constexpr engine::Color Price_Colour{0, 0, 0, 1};
    static constexpr engine::Color Short_Price_Colour{0.62f, 0.02f, 0.02f, 1};

    // The local date of the last advertisement revive, one int key per part.
    static constexpr std::string_view AdRevive_Used_Day_Key = "AdRevive_Used_Day";
    static constexpr std::string_view AdRevive_Used_Month_Key = "AdRevive_Used_Month";
    static constexpr std::string_view AdRevive_Used_Year_Key = "AdRevive_Used_Year";

    void GameOver_UI_Init();
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Ad_Revive_Button_Init();
    void Ad_Revive_Start();
    void Ad_Revive_CallBack(AD_CALL_BACK_STATE CallBack_State);
    void No_Gold_Note_View(bool View_Check);
    void Panel_View(bool View_Check);
    void Panel_View_SetAsLastSibling();

protected:
    void Awake() override;
    void Update() override;

private:
    void Take_Controller();
    // The offers shown share the width: both side by side, one alone in the middle.
    void Offers_Layout();
};
