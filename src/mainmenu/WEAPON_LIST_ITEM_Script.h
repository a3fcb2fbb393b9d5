// One entry of the weapon list: the gun's picture, name and place, and its lock and slot marks.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Button_Script;

// Made at run time from "0_MainMenu_Prefab/Weapon_List_Item" by the weapon panel, which names the
// object and its button after the weapon index.
class WEAPON_LIST_ITEM_Script : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<::Button_Script> Button_Event_Script;
    engine::Ref<engine::GameObject> Weapon_Select_Img;
    engine::Ref<engine::Image> Weapon_Img;
    engine::Ref<engine::Text> Weapon_Name_Text;
    engine::Ref<engine::Text> List_Item_Order_Text;
    engine::Ref<engine::GameObject> Lock_Img;
    engine::Ref<engine::GameObject> Slot_1_Equip_Img;
    engine::Ref<engine::GameObject> Slot_2_Equip_Img;

    int Index = 0;
};
