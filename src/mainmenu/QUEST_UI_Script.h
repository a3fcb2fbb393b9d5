// The quest panel: daily, repeat and achievement pages of cards, single and collective claims,
// the daily ad bonus and the collective claim's result rows.
#pragma once

#include "common/Link_Script.h"
#include "common/OrderedMap.h"
#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/AD_CALL_BACK_STATE.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/QUEST_LIST_ITEM_Script.h"
#include "mainmenu/QUEST_TYPE.h"

#include <array>
#include <string>
#include <string_view>

// Made on first use from "0_MainMenu_Prefab/Quest_UI_Panel" and reused; its buttons report through
// the button relay. Cards are made once per quest and refreshed on every list build.
class QUEST_UI_Script : public engine::Behaviour {
public:
    using Card_Map = OrderedMap<std::string, engine::Ref<QUEST_LIST_ITEM_Script>>;

    static constexpr std::string_view Template_Path = TemplateFolders::MainMenu;
    static constexpr std::string_view Template_Name = MainMenuNames::Quest_UI_Panel;
    static constexpr std::string_view List_Item_Template =
        TemplateFolders::Path<TemplateFolders::MainMenu, "Quest_List_Item">;
    // One result row per reward type 1 to 6.
    static constexpr int Reward_Type_Count = 6;

    QUEST_TYPE Quest_Now_Type = QUEST_TYPE::DAILY;
    std::string Now_Select_OJ_Name;
    Card_Map Daily_List_Item;
    Card_Map Repeat_List_Item;
    Card_Map Achievement_List_Item;
    std::string _Ad_Reward_Item_Name;
    bool _isAdWatching = false;

    // Set by the template.
    engine::Ref<engine::GameObject> Daily_Slot_Select;
    engine::Ref<engine::GameObject> Repeat_Slot_Select;
    engine::Ref<engine::GameObject> Achievement_Slot_Select;
    engine::Ref<engine::GameObject> Daily_List;
    engine::Ref<engine::GameObject> Repeat_List;
    engine::Ref<engine::GameObject> Achievement_List;
    engine::Ref<engine::RectTransform> Daily_List_Content;
    engine::Ref<engine::RectTransform> Repeat_List_Content;
    engine::Ref<engine::RectTransform> Achievement_List_Content;
    engine::Ref<engine::GameObject> Receiveall_Button_OJ;
    engine::Ref<engine::GameObject> Receiveall_Panel_OJ;
    std::array<engine::Ref<engine::Text>, Reward_Type_Count> Receiveall_Panel_Text;
    std::array<engine::Ref<engine::GameObject>, Reward_Type_Count> Receiveall_List_OJ;

    void Quest_UI_Init(QUEST_TYPE Quest_Type);
    void Card_Scroll_Init(QUEST_TYPE Quest_Type);
    void Scroll_List_Item_Make(QUEST_TYPE Quest_Type, const std::string& OJ_Name);
    void Scroll_List_Item_Init(QUEST_TYPE Quest_Type, const std::string& OJ_Name, int Index);
    void Receiveall_Button_View_Init();
    void Reward_Button_Init(QUEST_TYPE _Quest_Now_Type, const std::string& List_Item_Name);
    void Get_Reward_Init(int Index);
    void List_Item_In_Button_Event(const std::string& List_Item_Name);
    void List_Item_In_Ad_Button_Event(const std::string& List_Item_Name);
    void Quest_Ad_Receive_Delegate(AD_CALL_BACK_STATE CallBack_State);
    void Ad_Reward_Button_Init(const std::string& itemName);
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Panel_View(int View_Check);

    // The main menu's quest notice: some daily quest is complete with its reward or its ad bonus
    // still open, or some repeat quest or achievement is complete and unclaimed.
    static bool Reward_Waiting();

protected:
    void Awake() override;
    void Update() override;

private:
    // The records of a kind and the card map of a kind; null for NONE.
    static OrderedMap<int, Link_Script::QUEST_SAVE_DATA_CLASS>* Records(QUEST_TYPE Quest_Type);
    Card_Map* Cards(QUEST_TYPE Quest_Type);
    static bool Complete(const Link_Script::QUEST_SAVE_DATA_CLASS& record);
    // Marks the quest claimed as its kind says, saves the kind's records and pays; false (and
    // nothing changed) when the quest is not complete or already claimed.
    bool Claim(QUEST_TYPE Quest_Type, int Index);
    void Receive_All();
    void Card_Select(const std::string& OJ_Name);
    // Leaves the panel for the main menu.
    void Back_Button();
};
