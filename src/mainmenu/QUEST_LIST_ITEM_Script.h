// One quest card of the quest panel: description, progress, reward, claim and ad-bonus buttons.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

class Button_Script;
class QUEST_UI_Script;

// Made by the panel from "0_MainMenu_Prefab/Quest_List_Item" and named with its quest key. The
// card's own button reports the card name to the panel (highlight); its "Reward_Button" and
// "Ad_Reward_Button" report to the card, which hands them to the panel with the card name.
class QUEST_LIST_ITEM_Script : public engine::Behaviour {
public:
    static constexpr std::string_view Reward_Button_Name = "Reward_Button";
    static constexpr std::string_view Ad_Reward_Button_Name = "Ad_Reward_Button";

    // Set by the template; the three ad-bonus references may be empty.
    engine::Ref<engine::Text> Quest_Note_Text;
    engine::Ref<engine::Image> Progress_Gauge_Now_Img;
    engine::Ref<engine::Text> Progress_Count_Text;
    engine::Ref<engine::Image> Reward_Type_Img;
    engine::Ref<engine::Image> Reward_Button_Img;
    engine::Ref<engine::GameObject> Reward_Get_Img_OJ;
    engine::Ref<engine::Text> Reward_Note_Text;
    engine::Ref<engine::GameObject> Ad_Reward_Button_OJ;
    engine::Ref<engine::Image> Ad_Reward_Type_Img;
    engine::Ref<engine::Text> Ad_Reward_Note_Text;
    engine::Ref<engine::GameObject> Card_Select_Img;
    engine::Ref<::Button_Script> Button_Event_Script;

    // Set by the panel.
    int List_Index = 0;
    engine::Ref<::QUEST_UI_Script> Quest_UI_Script;

    void Button_Up_Event(std::string_view Button_OJ_Name);
    // Shows (true) or hides the claim button; hidden it takes no press.
    void Reward_Button_View(bool view);

protected:
    void Awake() override;
};
