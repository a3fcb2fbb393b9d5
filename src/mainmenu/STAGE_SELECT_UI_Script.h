// The stage select: one area's 20 stage cards, paging through the opened areas, and the review request.
#pragma once

#include "common/TemplateFolders.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mainmenu/MainMenuNames.h"
#include "mainmenu/STAGE_LIST_ITEM_Script.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Loaded from "0_MainMenu_Prefab/Stage_Select_Panel" by the main menu, which shows it at the
// highest opened area. Cards show the stored stage results (-1 locked, 0 open with its first-clear
// coins, 1 to 5 the best rank d to s); an open card starts its stage through the main menu.
class STAGE_SELECT_UI_Script : public engine::Behaviour {
public:
    static constexpr int Stage_Count = 20;
    static constexpr int Area_Picture_Count = 4;
    static constexpr std::array<const char*, 5> Rank_Img_Name{"d", "c", "b", "a", "s"};
    static constexpr const char* Review_Popup_Path = TemplateFolders::MainMenu;
    static constexpr const char* Review_Popup_Name = MainMenuNames::Review_Popup_Panel;

    int Now_Area_Index = 1;
    int Max_Area_Index = 1;
    std::array<int, Stage_Count> Area_Data{};

    // Set by the layout.
    engine::Ref<engine::Image> Area_Name_Img;
    engine::Ref<engine::Text> Area_Name_Text;
    engine::Ref<engine::GameObject> Area_Up_Button_OJ, Area_Down_Button_OJ;
    std::vector<engine::Ref<STAGE_LIST_ITEM_Script>> State_List_Item;
    // The review pop-up while it is open.
    engine::Ref<engine::GameObject> Review_Popup_Panel;

    STAGE_SELECT_UI_Script();

    // Shows area Select_Index as the store has it now, then makes the review request.
    void Stage_Select_UI_Init(int Select_Index);
    void Button_Up_Event(const std::string& Button_OJ_Name);
    // Once per profile, the first time the list is shown after stage 10 of area 1 was cleared.
    void Review_Popup_Panel_View(engine::Transform* _SendMessage_Transform);
    // The review pop-up's yes: the game's store page.
    void Note_Popup_Button_Event();
    void Panel_View(bool View_Check);

    // The card's button name, "Stage_Card_Img (k)" for position k (0 to 19).
    static std::string Card_Name(int k);
    // The first-clear coins of position k (0 to 19) of an area: 20 x global stage + 480.
    static int Coin_Reward(int Area, int k);
    // The area picture of an area: the four pictures repeat.
    static std::string Area_Sprite(int Area);

protected:
    void Update() override;

private:
    void Card_View(int k);
    void Area_Move(int Step);
    void Stage_Start(int k);
    // The back key belongs to the panel only while it is the one in use: no tutorial page and no
    // review pop-up over it.
    bool Back_Key_Owned() const;
};
