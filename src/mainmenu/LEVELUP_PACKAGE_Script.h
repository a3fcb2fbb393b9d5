// The level-up package screen: three packages of steps that pay gold at player levels once owned.
#pragma once

#include "common/CommonNames.h"
#include "common/LevelUp_Package_Panel_Base.h"
#include "common/Link_Script.h"
#include "common/OrderedMap.h"
#include "common/TemplateFolders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "mainmenu/LEVELUP_PACKAGE_LIST_ITEM_Script.h"
#include "mainmenu/LEVELUP_PACKAGE_TYPE.h"

#include <string>
#include <string_view>

// Made on first use from "0_MainMenu_Prefab/LevelUp_Package_UI_Panel" by the game manager and
// reused; its buttons report through the button relay. Cards are made once per step and
// refreshed on every list build.
class LEVELUP_PACKAGE_Script : public LevelUp_Package_Panel_Base {
public:
    using Card_Map = OrderedMap<std::string, engine::Ref<LEVELUP_PACKAGE_LIST_ITEM_Script>>;

    static constexpr std::string_view Template_Path = TemplateFolders::MainMenu;
    static constexpr std::string_view Template_Name = CommonNames::LevelUp_Package_UI_Panel;
    static constexpr std::string_view List_Item_Template =
        TemplateFolders::Path<TemplateFolders::MainMenu, "LevelUp_Package_List_Item">;

    LEVELUP_PACKAGE_TYPE LevelUp_Package_Now_Type = LEVELUP_PACKAGE_TYPE::PACKAGE_3;
    std::string Now_Select_OJ_Name;
    Card_Map Package_1_List_Item;
    Card_Map Package_2_List_Item;
    Card_Map Package_3_List_Item;

    // Set by the template.
    engine::Ref<engine::GameObject> Package_1_Slot_Select;
    engine::Ref<engine::GameObject> Package_2_Slot_Select;
    engine::Ref<engine::GameObject> Package_3_Slot_Select;
    engine::Ref<engine::GameObject> Package_1_List;
    engine::Ref<engine::GameObject> Package_2_List;
    engine::Ref<engine::GameObject> Package_3_List;
    engine::Ref<engine::RectTransform> Package_1_List_Content;
    engine::Ref<engine::RectTransform> Package_2_List_Content;
    engine::Ref<engine::RectTransform> Package_3_List_Content;
    engine::Ref<engine::Text> Current_Gold_Text;

    void Package_UI_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type);
    void Package_UI_Init(int Package_Type) override {
        Package_UI_Init(static_cast<LEVELUP_PACKAGE_TYPE>(Package_Type));
    }
    void Card_Scroll_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type);
    void Scroll_List_Item_Make(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type, const std::string& OJ_Name);
    void Scroll_List_Item_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type, const std::string& OJ_Name,
                               int Index);
    void List_Item_In_Button_Event(const std::string& List_Item_Name);
    void Reward_Button_Init(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type, const std::string& List_Item_Name);
    void UpdateGoldText();
    void Button_Up_Event(std::string_view Button_OJ_Name);
    void Panel_View(int View_Check) override;

    // The main menu's package notice: in some package a step is reached and unclaimed, owned or not.
    static bool Reward_Waiting();
    // True when the package is owned.
    static bool Owned(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type);

protected:
    void Awake() override;
    void Update() override;

private:
    Card_Map* Cards(LEVELUP_PACKAGE_TYPE LevelUp_Package_Type);
    void Card_Select(const std::string& OJ_Name);
};
