// The weapon panel: the list of guns and the details of the selected one, with its purchase,
// upgrade, ammunition, equip and trial buttons, the slot change panel and the sale countdown.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <array>
#include <map>
#include <string_view>

class MAINMENU_Script;
class NOTE_POPUP_Panel_Script;
class WEAPON_LIST_ITEM_Script;

// Made once per main-menu scene from "0_MainMenu_Prefab/Weapon_UI_Panel"; the controller opens it
// with the message "Weapon_UI_Init" (the weapon index). Its buttons report their names through the
// button relay, and the list items report their weapon index as their name.
class WEAPON_UI_Script : public engine::Behaviour {
public:
    static constexpr std::string_view List_Item_Template =
        TemplateFolders::Path<TemplateFolders::MainMenu, "Weapon_List_Item">;
    // Stars appear one by one this far apart (seconds).
    static constexpr float Star_Interval = 0.02f;
    // The turning speed of the selected gun's model, degrees per second.
    static constexpr float Model_Turn_Speed = 30;

    WEAPON_UI_Script();

    engine::Ref<::MAINMENU_Script> MainMenu_Script;
    engine::Ref<NOTE_POPUP_Panel_Script> Note_Popup_Panel;

    int Now_Select_Index = 0;
    std::map<int, engine::Ref<WEAPON_LIST_ITEM_Script>> Weapon_List_Item;
    // 0 restarts the stars, n >= 1 is the next star to show, -1 when all are shown.
    int Star_Icon_Ani_State = -1;
    float Star_Icon_Ani_Time = 0;
    float Gauge_Ani_Time = 0;
    std::array<float, 4> Gauge_Now_UI_Num{};
    std::array<float, 2> Gauge_Upgrade_UI_Num{};
    std::array<float, 2> Gauge_Point_UI_Num{};
    bool ScrillList_Move_Check = false;

    // Set by the template.
    engine::Ref<engine::Text> Weapon_Name_Text, Weapon_Unlock_Text, Weapon_Info_Text;
    // Star n (index n - 1) stands for level n.
    std::array<engine::Ref<engine::GameObject>, 9> Weapon_Level_Icon;
    engine::Ref<engine::GameObject> Weapon_Level_Icon_Set_OJ;
    engine::Ref<engine::Text> Weapon_Bullet_Text;
    engine::Ref<engine::GameObject> Weapon_Bullet_Buy_Button_OJ;
    engine::Ref<engine::Text> Weapon_Bullet_Price_Text;
    std::array<engine::Ref<engine::Image>, 4> Gauge_Now_Img;
    std::array<engine::Ref<engine::Image>, 2> Gauge_Upgrade_Img;
    std::array<engine::Ref<engine::Text>, 2> Gauge_Point_Text;
    engine::Ref<engine::GameObject> Buy_Gold_Button_OJ, Buy_Coin_Button_OJ, Upgrade_Button_OJ,
        Package_Button_OJ;
    engine::Ref<engine::Text> Buy_Gold_Price_Text, Buy_Coin_Price_Text, Upgrade_Price_Text;
    // Shown instead of the upgrade button once the gun is at the top level.
    engine::Ref<engine::GameObject> Max_Level_OJ;
    engine::Ref<engine::GameObject> DisCount_Set_OJ;
    engine::Ref<engine::Text> DC_Remain_Time_Text, DC_Price_Text;
    engine::Ref<engine::GameObject> Equip_Button_OJ, Trial_Button_OJ;
    engine::Ref<engine::GameObject> Weapon_Change_Panel_OJ;
    // Slot 1's gun, slot 2's gun and the selected gun.
    std::array<engine::Ref<engine::Image>, 3> Change_Slot_Img;
    std::array<engine::Ref<engine::Text>, 3> Change_Slot_Name_Text;
    engine::Ref<engine::ScrollRect> Scroll_Rect;
    engine::Ref<engine::RectTransform> Scroll_Content;
    engine::Ref<engine::GridLayoutGroup> Scroll_Grid;

    void Weapon_UI_Init(int _Select_Index);
    void Select_Weapon_UI_Init(int _Now_Select_Index, bool Weapon_3D_OJ_Init_Check);
    void Weapon_Scroll_Init();
    void Scroll_List_Item_Make(int Index);
    std::string Unlock_Progress_Info(int _Now_Select_Index);
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Note_Popup_Button_Event();
    void No_Gold_Coin_Popup_View(engine::Transform* _SendMessage_Transform);

protected:
    void Awake() override;
    void Update() override;

private:
    void Buy_Gold();
    void Buy_Coin();
    void Upgrade();
    void Bullet_Buy();
    void Equip_Panel_View();
    void Slot_Change(int Slot);
    void Trial();
    void List_Item_Select(int Weapon_Index);
    // The steps shared by both purchases, from the card becoming owned onwards.
    void Purchased(int Price, const char* Currency);
    void Saved_And_Refreshed();

    void Back_Key();
    void Model_Turn();
    void Star_Animation();
    void Gauge_Animation();
    void Sale_Countdown();
    void Auto_Scroll();

    MAINMENU_Script* Controller();
    bool In_Weapon_State();
    void Star_Replay(int Level);
};
