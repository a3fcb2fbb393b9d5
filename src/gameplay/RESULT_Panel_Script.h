// The result panel: the figures of the game, the triple-coin advertisement and where to go next.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/AD_CALL_BACK_STATE.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

class GAMEPLAY_Script;

// Made by the controller when the result countdown ends; the settlement has run by then, so the
// panel only shows the controller's figures. The object references are set by the layout.
class RESULT_Panel_Script : public engine::Behaviour {
public:
    RESULT_Panel_Script();

    engine::Ref<GAMEPLAY_Script> GamePlay_Script;

    engine::Ref<engine::GameObject> Stage_Mode, Survival_Mode, Bonus_Mode, Trial_Mode;
    engine::Ref<engine::GameObject> AD_Stage_Reward_Button_OJ, AD_Survival_Reward_Button_OJ,
        AD_Bouns_Reward_Button_OJ, AD_Trial_Reward_Button_OJ;
    engine::Ref<engine::GameObject> AD_Stage_Reward_Disable_OJ, AD_Survival_Reward_Disable_OJ,
        AD_Bouns_Reward_Disable_OJ, AD_Trial_Reward_Disable_OJ;

    // Kills, head shots, longest streak, score, experience, coins, then the rank letter.
    std::array<engine::Ref<engine::Text>, 7> Stage_Count_Text;
    // Kills, head shots, longest streak, wave reached, score, coins.
    std::array<engine::Ref<engine::Text>, 6> Survival_Count_Text;
    // Kills, coins.
    std::array<engine::Ref<engine::Text>, 2> Bonus_Count_Text;
    // Kills, head shots, longest streak, coins.
    std::array<engine::Ref<engine::Text>, 4> Trial_Count_Text;

    engine::Ref<engine::GameObject> Stage_Mode_MainMenu_Button_OJ, Stage_Mode_Select_Stage_Button_OJ,
        Stage_Mode_Next_Stage_Button_OJ;
    engine::Ref<engine::GameObject> Survival_NewRecord_OJ;
    engine::Ref<engine::Text> Bonus_Clear_Count_Text, Survival_Clear_Count_Text;
    engine::Ref<engine::GameObject> Bonus_Mode_Ok_Icon, Survival_Mode_Ok_Icon;
    engine::Ref<engine::Text> Now_Clear_Stage_Text;

    // The figures shown, in the order of the mode's texts.
    std::array<float, 10> Num_UI_Move{};
    float Touch_Ok_Time = 0;
    bool Skip_Check = false;
    float Ad_Button_Update_Time = 0;

    static constexpr std::array<std::string_view, 5> Rank_String = {"D", "C", "B", "A", "S"};
    // Seconds between two checks of whether a rewarded advertisement can be offered.
    static constexpr float Ad_Button_Update_Interval = 3;
    // Touch_Ok_Time at or above 0 makes the figures final.
    static constexpr float Touch_Ok_Skip_Time = 100;

    void Result_UI_Init();
    void Button_Up_Event(const std::string& Button_OJ_Name);
    void Num_Move_Operation();
    void Num_Move_Skip();
    void Num_UI_Init();
    void Level_UP_Ad_Start();
    void AD_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State);
    void Panel_View(bool View_Check);
    void Panel_View_SetAsLastSibling();

    // The figures of the game in the order of the mode's texts, read from the controller.
    std::vector<float> Num_UI_Target() const;
    // A rewarded advertisement can be shown now (network and a loaded advertisement).
    bool Reward_Ad_Available() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void Take_Controller();
    void Ad_Button_Update_Operation(float frameTime);
    void Reward_Overlays_View(bool View_Check);
    void Reward_Buttons_View(bool View_Check);
    std::vector<engine::Ref<engine::Text>> Mode_Count_Texts() const;
    // Set once the tripled coins are paid, so a second reward report pays nothing more.
    bool Reward_Tripled_Check = false;
};
