// One stage card of the stage select: picture, title, and its lock, coin reward or rank.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// Set by the panel's layout; STAGE_SELECT_UI_Script writes every card when it shows an area.
class STAGE_LIST_ITEM_Script : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Area_BG_Img;
    engine::Ref<engine::Text> Title_Text;
    engine::Ref<engine::Image> Result_Class_Img;
    engine::Ref<engine::Image> Coin_Img;
    engine::Ref<engine::Text> Coin_Num_Text;
    engine::Ref<engine::Image> Lock_Img;
};
