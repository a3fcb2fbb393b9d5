// One entry of the option panel's language list: its language index and its check mark.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LANGUAGE_LIST_ITEM_Script : public engine::Behaviour {
public:
    int Index = 0;
    engine::Ref<engine::GameObject> Check_Box_Img;
};
