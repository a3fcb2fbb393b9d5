// What a quest pays, as a quest's Reward_Type in the quest table.
#pragma once

// Types GRENADE to EXP_UP add to the item counter User_Item_Count[type - GRENADE]; keep the numbers.
enum class QUEST_REWARD_TYPE {
    NONE = 0,
    COIN = 1,
    GOLD = 2,
    GRENADE = 3,
    SHIELD = 4,
    CRITICAL_POWER = 5,
    EXP_UP = 6,
};
