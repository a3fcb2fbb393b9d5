// One step card of the level-up package screen: level progress, gold, claim button, lock.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string_view>

class Button_Script;
class LEVELUP_PACKAGE_Script;

// Made by the screen from "0_MainMenu_Prefab/LevelUp_Package_List_Item" and named with its step
// key. The card's own button reports the card name to the screen (highlight); its "Reward_Button"
// reports to the card, which hands it to the screen with the card name.
class LEVELUP_PACKAGE_LIST_ITEM_Script : public engine::Behaviour {
public:
    static constexpr std::string_view Reward_Button_Name = "Reward_Button";

    // Set by the template; the lock icon may be empty.
    engine::Ref<engine::Text> Levelup_Package_Note_Text;
    engine::Ref<engine::Image> Progress_Gauge_Now_Img;
    engine::Ref<engine::Text> Progress_Count_Text;
    engine::Ref<engine::Image> Reward_Button_Img;
    engine::Ref<engine::GameObject> Reward_Get_Img_OJ;
    engine::Ref<engine::GameObject> Lock_Icon_OJ;
    engine::Ref<engine::Text> Reward_Note_Text;
    engine::Ref<engine::GameObject> Card_Select_Img;
    engine::Ref<::Button_Script> Button_Event_Script;

    // Set by the screen.
    int List_Index = 0;
    engine::Ref<::LEVELUP_PACKAGE_Script> LevelUp_Package_UI_Script;

    void Button_Up_Event(std::string_view Button_OJ_Name);
    // Shows (true) or hides the claim button; hidden it takes no press.
    void Reward_Button_View(bool view);

protected:
    void Awake() override;
};
