// One coin offer of the shop: the coins it gives, its bonus and its gold price.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class SHOP_LIST_ITEM_Script : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<engine::Text> Count_Text;
    engine::Ref<engine::Text> Bonus_Count_Text;
    engine::Ref<engine::Text> Price_Text;
};
